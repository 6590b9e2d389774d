#include "uisection/QUROBaseViewModel.h"

#include "uisection/QUROGlobalSectionViewModelBase.h"

QUROBaseViewModel::QUROBaseViewModel(QObject *parent)
    : QObject(parent)
{
}

QList<QObject *> QUROBaseViewModel::itemObjects() const
{
    QList<QObject *> objects;
    objects.reserve(m_items.size());
    for (auto *item : m_items)
        objects.append(item);
    return objects;
}

void QUROBaseViewModel::excuteInit(const QVariantMap &)
{
    notify();
}

void QUROBaseViewModel::appendItem(QUROGlobalSectionViewModelBase *viewModel)
{
    viewModel->setParent(this);
    m_items.append(viewModel);
}

void QUROBaseViewModel::clearItems()
{
    qDeleteAll(m_items);
    m_items.clear();
}

bool QUROBaseViewModel::removeItem(QUROGlobalSectionViewModelBase *viewModel)
{
    if (!m_items.removeOne(viewModel))
        return false;
    viewModel->deleteLater(); // its template may still be bound to it
    return true;
}
