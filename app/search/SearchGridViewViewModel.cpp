/*
 * Fills two video grids and works out the height each one needs. The videos of a search result
 * replace the first grid's cells, while recommended videos are requested from the service and
 * appended to the second. A click on either grid ends in PageActions::openVideo with the cell's id
 * and skip type.
 */
#include "search/SearchGridViewViewModel.h"

#include "core/Async.h"
#include "search/PageActions.h"
#include "search/QuroSearchRecommendModel.h"
#include "search/SearchVideo.h"

namespace {

// Rounds up so that a partly filled row gets its full height: 7 cells in 3 columns give (7 + 2) /
// 3 = 3 rows, and 0 cells give 2 / 3 = 0.
int gridRowsFor(qsizetype count)
{
    return int((count + SearchGridViewViewModel::kColumns - 1) / SearchGridViewViewModel::kColumns);
}

SearchGridViewRelationItem cell(const QString &itemId, const QString &title, const QString &desc,
                                const QString &image, const QString &skipType)
{
    SearchGridViewRelationItem item;
    item.itemId = itemId;
    item.itemTitle = title;
    item.itemDesc = desc;
    item.imageUrl = image;
    item.skipType = skipType;
    return item;
}

} // namespace

SearchGridViewViewModel::SearchGridViewViewModel(QObject *parent)
    : QObject(parent)
    , m_relation(this)
    , m_like(this)
    , m_likesState(new LoadState(this))
{
    // Connected to requestLikes, because loadLikes returns early once its flag is set.
    connect(m_likesState, &LoadState::retryRequested, this, &SearchGridViewViewModel::requestLikes);
}

void SearchGridViewViewModel::setRelation(const QList<std::shared_ptr<const SearchVideo>> &videos)
{
    QList<SearchGridViewRelationItem> items;
    for (const auto &video : videos)
        items.append(cell(video->itemId, video->title, video->descript, video->alyUrl, video->skipType));
    m_relation.reset(std::move(items));
    // 7 videos take 3 * 180 + 20 = 560; an empty list still takes the 20 of padding.
    const int height = gridRowsFor(videos.size()) * kRowHeight + kRelationPadding;
    if (height != m_relationHeight) {
        m_relationHeight = height;
        emit relationHeightChanged();
    }
}

void SearchGridViewViewModel::loadLikes()
{
    if (m_likesRequested)
        return;
    // Set before the reply arrives, so a second call in the meantime sends no second request.
    m_likesRequested = true;
    requestLikes();
}

void SearchGridViewViewModel::requestLikes()
{
    async::then(m_client.recommend(), this, [this](const ServiceResult<SearchClient::Recommendations> &result) {
        if (!result) {
            m_likesState->setFailed(QStringLiteral("猜你喜欢"), result.error());
            return;
        }
        // Starts from a copy of the present cells, so the new videos follow them.
        QList<SearchGridViewRelationItem> items = m_like.items();
        for (const auto &video : result.value())
            items.append(cell(video->itemId, video->title, video->descript, video->alyUrl, video->skipType));
        m_like.reset(std::move(items));
        // Must come after reset, as it counts the model's new cells. No padding is added here.
        m_likeHeight = gridRowsFor(m_like.count()) * kRowHeight;
        m_likesState->setLoaded();
        emit likeHeightChanged();
    });
}

void SearchGridViewViewModel::open(const SearchGridItemModel &model, int index)
{
    // QList's operator[] needs an index in range, so any other index is ignored here.
    if (index < 0 || index >= model.count())
        return;
    const SearchGridViewRelationItem &item = model.items()[index];
    PageActions::openVideo(item.itemId, item.skipType);
}

void SearchGridViewViewModel::clickRelationPlay(int index)
{
    open(m_relation, index);
}

void SearchGridViewViewModel::clickLikePlay(int index)
{
    open(m_like, index);
}

#include "moc_SearchGridViewViewModel.cpp"
