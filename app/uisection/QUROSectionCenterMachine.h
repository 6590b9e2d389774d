#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
class QUROGlobalSectionViewModelBase;

// Picks the template for a view model a page view model has built.
class QUROSectionCenterMachine : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static QUROSectionCenterMachine *instance();
    static QUROSectionCenterMachine *create(QQmlEngine *, QJSEngine *);

    // Template name by the view model's section code; the programme grid
    // for codes that are not listed.
    static QString sectionTemplateWithViewModel(const QUROGlobalSectionViewModelBase *viewModel);
    Q_INVOKABLE QUrl componentFor(QObject *viewModel) const;

private:
    explicit QUROSectionCenterMachine(QObject *parent = nullptr) : QObject(parent) {}
};
