#pragma once

#include "shell/LoadState.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QUROGlobalSectionViewModelBase;

// Base of page view models that drive a section page: the section view
// models in display order, and how far their load has come (the load
// state's retry runs excuteInit again).
class QUROBaseViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> items READ itemObjects NOTIFY itemsChanged)
    Q_PROPERTY(QString backgroundImg READ backgroundImg NOTIFY itemsChanged)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)

public:
    explicit QUROBaseViewModel(QObject *parent = nullptr);

    const QList<QUROGlobalSectionViewModelBase *> &items() const { return m_items; }
    QList<QObject *> itemObjects() const;
    LoadState *loadState() const { return m_loadState; }

    // Starts the page's requests; subclasses append section view models,
    // notify and settle the load state. The base has nothing to load: it
    // settles at once.
    Q_INVOKABLE virtual void excuteInit(const QVariantMap &parmas = {});
    virtual QString backgroundImg() const { return {}; }

signals:
    void itemsChanged();

protected:
    // Takes ownership.
    void appendItem(QUROGlobalSectionViewModelBase *viewModel);
    void clearItems();
    // Removes one section and deletes it later; false when it is not listed.
    bool removeItem(QUROGlobalSectionViewModelBase *viewModel);
    void notify() { emit itemsChanged(); }
    // Loaded, or empty when no section came.
    void loadFinished();
    // What the load state's retry runs: excuteInit unless overridden.
    virtual void retryLoad() { excuteInit(); }

private:
    QList<QUROGlobalSectionViewModelBase *> m_items;
    LoadState *m_loadState;
};
