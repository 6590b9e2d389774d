#include "uisection/QUROSectionCenterMachine.h"

#include "uisection/QUROGlobalSectionTemplateFactory.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <QQmlEngine>

#include <array>

namespace {
struct Row
{
    const char *code;
    const char *templateName;
};

constexpr std::array kRows{
    Row{"NEW_APP_HOME_BANNER", sectiontemplates::kBanner},
    Row{"NEW_APP_HOME_NAV_ICON", sectiontemplates::kAerActivityArea},
    Row{"NEW_APP_HOME_QURO_ZP", sectiontemplates::kProgramme},
    Row{"NEW_APP_HOME_AD1", sectiontemplates::kAdvertisement},
    Row{"KSECTION_ARTPROGRAMMETYPE", sectiontemplates::kArtProgramme},
    Row{"QUROArtTrainingTitleWidgetViewModel", sectiontemplates::kArtTrainingTitle},
};
} // namespace

QUROSectionCenterMachine *QUROSectionCenterMachine::instance()
{
    static auto *machine = new QUROSectionCenterMachine;
    return machine;
}

QUROSectionCenterMachine *QUROSectionCenterMachine::create(QQmlEngine *, QJSEngine *)
{
    QQmlEngine::setObjectOwnership(instance(), QQmlEngine::CppOwnership);
    return instance();
}

QString QUROSectionCenterMachine::sectionTemplateWithViewModel(const QUROGlobalSectionViewModelBase *viewModel)
{
    if (!viewModel)
        return {};
    for (const auto &row : kRows) {
        if (viewModel->sectionCode() == QLatin1String(row.code))
            return QString::fromLatin1(row.templateName);
    }
    return QString::fromLatin1(sectiontemplates::kProgramme);
}

QUrl QUROSectionCenterMachine::componentFor(QObject *viewModel) const
{
    const QString name = sectionTemplateWithViewModel(qobject_cast<QUROGlobalSectionViewModelBase *>(viewModel));
    return name.isEmpty() ? QUrl() : sectiontemplates::component(name);
}

#include "moc_QUROSectionCenterMachine.cpp"
