#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QUROGlobalSectionViewModelBase;

// Base of page view models that drive a section page: the section view
// models in display order.
class QUROBaseViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject *> items READ itemObjects NOTIFY itemsChanged)
    Q_PROPERTY(QString backgroundImg READ backgroundImg NOTIFY itemsChanged)

public:
    explicit QUROBaseViewModel(QObject *parent = nullptr);

    const QList<QUROGlobalSectionViewModelBase *> &items() const { return m_items; }
    QList<QObject *> itemObjects() const;

    // Starts the page's requests; subclasses append section view models and
    // notify. The base has nothing to load and only notifies.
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

private:
    QList<QUROGlobalSectionViewModelBase *> m_items;
};
