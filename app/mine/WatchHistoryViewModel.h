#pragma once

#include "mine/PagedList.h"
#include "mine/PlayHistoryClient.h"
#include "mine/WatchHistoryListModel.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

// The 历史记录 page: the whole watch history, newest first, a page at a
// time, grouped by day; an entry opens its episode where it was left. One
// entry or all of them can be removed.
class WatchHistoryViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(WatchHistoryListModel *items READ items CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(bool clearing READ clearing NOTIFY clearingChanged)

public:
    static constexpr int kPageSize = 30;

    // Loads the first page.
    explicit WatchHistoryViewModel(QObject *parent = nullptr);

    WatchHistoryListModel *items() { return &m_items; }
    LoadState *loadState() const { return m_loadState; }
    bool canLoadMore() const { return m_list.canLoadMore(); }
    // "清空" is on its way to the service.
    bool clearing() const { return m_clearing; }

    Q_INVOKABLE void reload();
    // The next page, when there is one and none is on its way.
    Q_INVOKABLE void loadMore();
    // Takes the entry away at once; it comes back if the service refuses.
    Q_INVOKABLE void forget(int row);
    // Empties the list once the service has.
    Q_INVOKABLE void clearAll();
    // The entry's detail page, which continues where it was left.
    Q_INVOKABLE void open(int row) const;

signals:
    void pagingChanged();
    void clearingChanged();

private:
    // A failure the request layer did not show already (it shows those
    // that got no answer).
    static void tell(const NetworkException &error, const QString &text);
    void setClearing(bool clearing);
    // Rows came or went on the page.
    void rowsMoved();
    void sessionChanged();

    PlayHistoryClient m_client;
    WatchHistoryListModel m_items;
    LoadState *m_loadState;
    PagedList<PlayHistoryClient::Page, WatchHistoryListModel> m_list;
    bool m_clearing = false;
};
