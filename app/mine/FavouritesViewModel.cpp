/*
 * Keeps the page's rows, its paging total and one undoable removal in step with the service.
 * unstar() takes the row away before the request goes out, and a shared Removal then carries what
 * undo() and the reply need, whichever comes first. If undo() is first, unstarAnswered() sends the
 * star later; a failed request reverses the change on the page. Row changes made here adjust the
 * total by one and end in rowsMoved().
 */
#include "mine/FavouritesViewModel.h"

#include "core/Async.h"
#include "core/LoadingOverlay.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"

FavouritesViewModel::FavouritesViewModel(QObject *parent)
    : QObject(parent)
    , m_loadState(new LoadState(this))
    , m_list(this, m_items, m_loadState, QStringLiteral("收藏"), kPageSize,
             [this](int page, int size) { return m_client.page(page, size); }, [this] { emit pagingChanged(); })
{
    // One removal gets one window of kUndoMs (5000 ms); when it ends, dropUndo() withdraws the
    // offer but leaves the request alone.
    m_undoTimer.setSingleShot(true);
    m_undoTimer.setInterval(kUndoMs);
    connect(&m_undoTimer, &QTimer::timeout, this, &FavouritesViewModel::dropUndo);
    connect(m_loadState, &LoadState::retryRequested, this, &FavouritesViewModel::reload);
    connect(QUROUserInfoViewModel::shareInstance(), &QUROUserInfoViewModel::sessionChanged, this, &FavouritesViewModel::sessionChanged);
    reload();
}

QString FavouritesViewModel::undoText() const
{
    // The title comes from the kept entry, as the row itself has left the list.
    return m_undoable ? QStringLiteral("已取消收藏“%1”").arg(m_undoable->entry->title) : QString();
}

void FavouritesViewModel::sessionChanged()
{
    // A session change by itself is no reason to load again; only a stale list is.
    if (m_list.stale())
        reload();
}

void FavouritesViewModel::reload()
{
    // The offer goes first, since its row number belongs to the list about to be replaced.
    dropUndo();
    m_list.reload();
}

void FavouritesViewModel::loadMore()
{
    m_list.loadMore();
}

void FavouritesViewModel::rowsMoved()
{
    m_list.settle();
    emit pagingChanged();
}

void FavouritesViewModel::unstar(int row)
{
    const auto entry = m_items.at(row);
    if (!entry)
        return;
    // Only the latest removal can be undone. The earlier one loses its offer, but its request
    // still holds its own Removal and runs on.
    dropUndo();
    auto removal = std::make_shared<Removal>(Removal{entry, row});
    m_items.remove(row);
    // With 24 of 30 rows shown, this leaves 23 of 29. ListPaging then still sees more to load and
    // asks for page 23 / 24 + 1 = 1 again, which picks up the row that moved onto that page.
    m_list.paging().adjustTotal(-1);
    m_undoable = removal;
    m_undoTimer.start();
    emit undoChanged();
    rowsMoved();
    // The callback shares ownership of the removal, so the record is still there when the reply
    // comes after the undo offer has ended.
    async::then(m_client.setStarred(*entry, false), this,
                [this, removal](const ServiceResult<Done> &result) { unstarAnswered(removal, result); });
}

void FavouritesViewModel::unstarAnswered(const std::shared_ptr<Removal> &removal, const ServiceResult<Done> &result)
{
    removal->answered = true;
    removal->failed = !result.ok();
    if (removal->failed) {
        tell(result.error(), QStringLiteral("取消收藏失败，请稍后再试"));
        // A later un-star may have replaced the offer, so it is withdrawn only while it still
        // belongs to this removal.
        if (m_undoable == removal)
            dropUndo();
        // If undo was asked for, undo() has already put the row back. The service still has the
        // star, so no new request is needed either.
        if (!removal->undoWanted)
            putBack(*removal);
        return;
    }
    // Undo came before this answer, so the star it held back goes out now.
    if (removal->undoWanted)
        restar(removal);
}

void FavouritesViewModel::undo()
{
    // A copy of the pointer keeps the removal alive, because dropUndo() resets m_undoable.
    const auto removal = m_undoable;
    if (!removal)
        return;
    dropUndo();
    removal->undoWanted = true;
    putBack(*removal);
    // The star goes out after the un-star has been answered, never beside it.
    if (removal->answered && !removal->failed)
        restar(removal);
}

void FavouritesViewModel::restar(const std::shared_ptr<Removal> &removal)
{
    async::then(m_client.setStarred(*removal->entry, true), this, [this, removal](const ServiceResult<Done> &result) {
        if (result.ok())
            return;
        // The service keeps it un-starred: so does the page.
        tell(result.error(), QStringLiteral("恢复收藏失败，请稍后再试"));
        // Found by id and not by the remembered row, as rows may have moved while the request was
        // under way.
        takeAway(removal->entry->associatedId);
    });
}

void FavouritesViewModel::putBack(const Removal &removal)
{
    // A reload may have brought the entry back in the meantime; inserting it again would show it
    // twice and count it twice.
    if (m_items.contains(removal.entry->associatedId))
        return;
    // With rows A, B, C, un-starring B stores row 1, and inserting at 1 gives A, B, C again.
    m_items.insert(removal.row, removal.entry);
    m_list.paging().adjustTotal(1);
    rowsMoved();
}

void FavouritesViewModel::takeAway(const QString &associatedId)
{
    for (int row = 0; row < m_items.rowCount(); ++row) {
        if (m_items.at(row)->associatedId == associatedId) {
            m_items.remove(row);
            m_list.paging().adjustTotal(-1);
            rowsMoved();
            // Leaves at the first match; the removal has shifted the later rows, so going on with
            // the next number would skip one.
            return;
        }
    }
}

void FavouritesViewModel::dropUndo()
{
    m_undoTimer.stop();
    // The signal is sent only when an offer really ends, so calling this with none pending is
    // harmless to the bindings.
    if (!m_undoable)
        return;
    m_undoable.reset();
    emit undoChanged();
}

void FavouritesViewModel::open(int row) const
{
    const auto entry = m_items.at(row);
    if (!entry)
        return;
    using Programme = QUROGlobalSectionTemplateProgrammeViewModel;
    const char *skipType = entry->isLesson() ? Programme::kKnowledgeSkipType : Programme::kProgrammeSkipType;
    QUROMethodChannel::instance()->excuteJumpVideoPlayDetailToVantrel(Navigation::current(), entry->associatedId, {},
                                                                      QString::fromLatin1(skipType));
}

void FavouritesViewModel::tell(const NetworkException &error, const QString &text)
{
    if (!error.noReply())
        LoadingOverlay::instance()->showToast(text);
}

#include "moc_FavouritesViewModel.cpp"
