/*
 * Resolves a view model to a template name by its section code, and that name to a component URL.
 * C++ and QML share one instance.
 */
#include "uisection/QUROSectionCenterMachine.h"

#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"
#include "uisection/SectionTemplates.h"

#include <QQmlEngine>

QUROSectionCenterMachine *QUROSectionCenterMachine::instance()
{
    static auto *machine = new QUROSectionCenterMachine;
    return machine;
}

QUROSectionCenterMachine *QUROSectionCenterMachine::create(QQmlEngine *, QJSEngine *)
{
    // QML would otherwise own the object returned here and delete it with the engine, leaving
    // instance() with a dangling pointer.
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString QUROSectionCenterMachine::sectionTemplateWithViewModel(const QUROGlobalSectionViewModelBase *viewModel)
{
    if (!viewModel)
        return {};
    return SectionTemplates::instance()
        .templateForCode(viewModel->sectionCode())
        .value_or(QString::fromLatin1(sectiontemplates::kProgramme));
}

QUrl QUROSectionCenterMachine::componentFor(QObject *viewModel) const
{
    // An object of another class casts to null, which gives an empty name and so an empty URL.
    const QString name = sectionTemplateWithViewModel(qobject_cast<QUROGlobalSectionViewModelBase *>(viewModel));
    return name.isEmpty() ? QUrl() : sectiontemplates::component(name);
}

#include "moc_QUROSectionCenterMachine.cpp"
