#pragma once

#include "mine/FavouriteListModel.h"
#include "mine/FavouritesClient.h"
#include "mine/PagedList.h"
#include "shell/LoadState.h"

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The 收藏 page: the user's starred programmes and lessons, newest first,
// a page at a time. Un-starring takes the cell away at once and tells the
// service; for a few seconds "撤销" stars it again, in its old place.
class FavouritesViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(FavouriteListModel *items READ items CONSTANT)
    Q_PROPERTY(LoadState *loadState READ loadState CONSTANT)
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY pagingChanged)
    Q_PROPERTY(bool undoShown READ undoShown NOTIFY undoChanged)
    Q_PROPERTY(QString undoText READ undoText NOTIFY undoChanged)

public:
    static constexpr int kPageSize = 24;
    static constexpr int kUndoMs = 5000;

    // Loads the first page.
    explicit FavouritesViewModel(QObject *parent = nullptr);

    FavouriteListModel *items() { return &m_items; }
    LoadState *loadState() const { return m_loadState; }
    bool canLoadMore() const { return m_list.canLoadMore(); }
    bool undoShown() const { return m_undoable != nullptr; }
    QString undoText() const;
    void setUndoMs(int ms) { m_undoTimer.setInterval(ms); }

    Q_INVOKABLE void reload();
    // The next page, when there is one and none is on its way.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void unstar(int row);
    Q_INVOKABLE void undo();
    // The detail page of the entry.
    Q_INVOKABLE void open(int row) const;

signals:
    void pagingChanged();
    void undoChanged();

private:
    // A failure the request layer did not show already (it shows those
    // that got no answer).
    static void tell(const NetworkException &error, const QString &text);
    // An un-star the service is told of; undone when asked in time.
    struct Removal
    {
        FavouriteListModel::Entry entry;
        int row = 0;
        bool answered = false;
        bool failed = false;
        bool undoWanted = false;
    };

    void unstarAnswered(const std::shared_ptr<Removal> &removal, const ServiceResult<Done> &result);
    void restar(const std::shared_ptr<Removal> &removal);
    void putBack(const Removal &removal);
    void takeAway(const QString &associatedId);
    void dropUndo();
    // Rows came or went on the page.
    void rowsMoved();
    void sessionChanged();

    FavouritesClient m_client;
    FavouriteListModel m_items;
    LoadState *m_loadState;
    PagedList<FavouritesClient::Page, FavouriteListModel> m_list;
    std::shared_ptr<Removal> m_undoable;
    QTimer m_undoTimer;
};
