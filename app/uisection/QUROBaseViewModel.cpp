/*
 * Keeps the list of section view models a page owns and turns the end of a load into a loaded or
 * empty state. Changes to the list emit nothing themselves, so a subclass calls notify() after
 * them and then loadFinished().
 */
#include "uisection/QUROBaseViewModel.h"

#include "uisection/QUROGlobalSectionViewModelBase.h"

QUROBaseViewModel::QUROBaseViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
{
    // The lambda calls a virtual method, so a subclass's own retryLoad() runs.
    connect(m_loadState, &LoadState::retryRequested, this, [this] { retryLoad(); });
}

QList<QObject *> QUROBaseViewModel::itemObjects() const
{
    // A new list is needed because QList of a derived pointer type does not convert to
    // QList<QObject *>.
    QList<QObject *> objects;
    objects.reserve(m_items.size());
    for (auto *item : m_items)
        objects.append(item);
    return objects;
}

void QUROBaseViewModel::excuteInit(const QVariantMap &)
{
    notify();
    loadFinished();
}

void QUROBaseViewModel::loadFinished()
{
    if (m_items.isEmpty())
        m_loadState->setEmpty();
    else
        m_loadState->setLoaded();
}

void QUROBaseViewModel::appendItem(QUROGlobalSectionViewModelBase *viewModel)
{
    // Parenting ties the section's lifetime to the page.
    viewModel->setParent(this);
    m_items.append(viewModel);
}

void QUROBaseViewModel::clearItems()
{
    // Deletes at once, unlike removeItem, so the pointers are dropped right after.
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

#include "moc_QUROBaseViewModel.cpp"
