#pragma once

#include "core/Async.h"
#include "mine/ListPaging.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/ServiceResult.h"
#include "shell/LoadState.h"

#include <QString>

#include <functional>

// The signed-in user's list, a page at a time, in a model of shared rows
// (reset, appendNew, rowCount): the first page on reload, the next on
// loadMore. A page of an earlier round (another user, a reload, a clear)
// is dropped. `changed` runs whenever the rows or the paging moved.
template <typename Page, typename Model>
class PagedList
{
public:
    using Fetch = std::function<ServiceFuture<Page>(int page, int pageSize)>;

    PagedList(QObject *owner, Model &items, LoadState *state, QString what, int pageSize, Fetch fetch,
              std::function<void()> changed)
        : m_owner(owner)
        , m_items(items)
        , m_state(state)
        , m_what(std::move(what))
        , m_paging(pageSize)
        , m_fetch(std::move(fetch))
        , m_changed(std::move(changed))
    {
    }

    ListPaging &paging() { return m_paging; }
    quint64 round() const { return m_round; }
    bool canLoadMore() const { return m_paging.hasMore(m_items.rowCount()); }
    // The rows shown belong to another session than the current one.
    bool stale() const { return QUROUserInfoViewModel::shareInstance()->token() != m_token; }

    void reload()
    {
        const quint64 round = ++m_round;
        m_loadingMore = false;
        m_token = QUROUserInfoViewModel::shareInstance()->token();
        if (m_token.isEmpty()) {
            // Nobody to ask for: nothing of the last user stays.
            m_items.reset({});
            m_paging.setTotal(0);
            m_state->setEmpty();
            m_changed();
            return;
        }
        m_state->setLoading();
        async::then(m_fetch(1, m_paging.pageSize()), m_owner, [this, round](const ServiceResult<Page> &page) {
            if (round == m_round)
                pageArrived(true, page);
        });
    }

    // The next page, when there is one and none is on its way.
    void loadMore()
    {
        if (m_loadingMore || !canLoadMore() || m_state->status() == LoadState::Loading)
            return;
        m_loadingMore = true;
        const quint64 round = m_round;
        async::then(m_fetch(m_paging.nextPage(m_items.rowCount()), m_paging.pageSize()), m_owner,
                    [this, round](const ServiceResult<Page> &page) {
                        if (round != m_round)
                            return;
                        m_loadingMore = false;
                        pageArrived(false, page);
                    });
    }

    // The service holds nothing any more; a page on its way is dropped.
    void clear()
    {
        ++m_round;
        m_loadingMore = false;
        m_items.reset({});
        m_paging.setTotal(0);
        settle();
        m_changed();
    }

    // Empty or loaded after rows came or went; a failed load stays failed
    // until it is loaded again.
    void settle()
    {
        if (m_state->isFailed())
            return;
        if (m_items.rowCount() == 0 && !canLoadMore())
            m_state->setEmpty();
        else
            m_state->setLoaded();
    }

private:
    void pageArrived(bool first, const ServiceResult<Page> &page)
    {
        if (!page.ok()) {
            // A later page that failed leaves the rows shown; scrolling asks again.
            if (first)
                m_state->setFailed(m_what, page.error());
            return;
        }
        const int before = m_items.rowCount();
        if (first)
            m_items.reset(page.value().entries);
        else
            m_items.appendNew(page.value().entries);
        // A page that brought nothing new ends the list, whatever the total says.
        const bool stalled = !first && m_items.rowCount() == before;
        m_paging.setTotal(stalled ? m_items.rowCount() : page.value().total);
        settle();
        m_changed();
    }

    QObject *m_owner;
    Model &m_items;
    LoadState *m_state;
    QString m_what;
    ListPaging m_paging;
    Fetch m_fetch;
    std::function<void()> m_changed;
    quint64 m_round = 0;
    bool m_loadingMore = false;
    QString m_token;
};
