/*
 * Drives the filter page: it loads the label tree, keeps the choice of label and sort order, and
 * fills the album grid page by page. open() clears the page and asks for labels, and showLabels()
 * builds the tree, hands it to the row model and marks the starting label. A tap goes through
 * clickItem(), which changes the shared nodes in place, empties the grid and fetches from page 0.
 * Fetches are numbered, so an answer to an earlier choice cannot land in the grid of a newer one.
 */
#include "filterpage/VideoLabelViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "filterpage/QuroVideoLables.h"
#include "shell/Navigation.h"
#include "shell/QUROMethodChannel.h"

#include <QUrl>
#include <QUrlQuery>

#include <array>

namespace {

struct LabelKey
{
    const char *argument;
    const char *text;
};

// Route arguments and the label texts they stand for. A text with a comma is matched against a
// node's key as a whole, not in parts.
constexpr std::array kLabelKeys{
    LabelKey{"all", "全部"},
    LabelKey{"quarterly", "季播"},
    LabelKey{"weekly", "周播"},
    LabelKey{"cartoon", "动漫"},
    LabelKey{"knowledge", "知识"},
    LabelKey{"knowledgeStory", "知识,故事"},
    LabelKey{"knowledgeNurseryrhymes", "知识,儿歌"},
    LabelKey{"knowledgeParenting", "知识,育儿"},
    LabelKey{"knowledgeEncyclopedia", "知识,百科"},
    LabelKey{"knowledgeChinesestudies", "知识,国学"},
    LabelKey{"knowledgeAestheticEducation", "知识,美育"},
};

using Node = VideoLabelViewItem::Node;

// Copies a label and, by recursion, its sub-labels. Value and key take the same text, so what
// itemWithValue() finds by is also what is sent to the service.
Node labelNode(const QuroVideoLables &label)
{
    auto node = std::make_shared<VideoLabelViewItem>();
    node->value = node->key = label.label;
    node->name = label.name;
    node->clickable = true;
    if (label.children) {
        node->children.emplace();
        for (const auto &child : *label.children)
            node->children->append(labelNode(*child));
    }
    return node;
}

Node sortNode(const QString &name, const QString &order, bool clickable, bool selected)
{
    // The value stays empty, which is how internalClickItem() tells a sort order from a label.
    auto node = std::make_shared<VideoLabelViewItem>();
    node->name = node->key = name;
    node->order = order;
    node->clickable = clickable;
    node->selected = selected;
    return node;
}

// Expanding along with selecting is what makes the row model show the sub-labels of a chosen
// label.
void setChosen(const Node &node)
{
    node->selected = true;
    node->expanded = true;
}

} // namespace

VideoLabelViewModel::VideoLabelViewModel(QObject *parent)
    : QObject(parent)
    , m_rows(this)
    , m_items(this)
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &VideoLabelViewModel::retryLoad);
}

// Gives nothing for an unknown argument, in which case showLabels() stays with the first label.
std::optional<QString> VideoLabelViewModel::labelText(const QString &argument)
{
    for (const auto &row : kLabelKeys) {
        if (argument == QLatin1String(row.argument))
            return QString::fromUtf8(row.text);
    }
    return std::nullopt;
}

void VideoLabelViewModel::open(const QVariantMap &arguments)
{
    const QString label = arguments.contains(QStringLiteral("label"))
                              ? arguments.value(QStringLiteral("label")).toString()
                              : QStringLiteral("all");
    // Kept for retryLoad(), which opens the page again with them when the labels did not arrive.
    m_arguments = arguments;
    m_loadState->setLoading();
    m_labelGroups.clear();
    m_selectedLabels.clear();
    m_rows.reset(m_labelGroups);
    m_items.clear();
    emit labelsChanged();
    async::then(m_client.labels(), this, [this, label](const ServiceResult<FilterClient::Labels> &result) {
        if (!result) {
            m_loadState->setFailed(QStringLiteral("筛选标签"), result.error());
            return;
        }
        showLabels(result.value(), label);
    });
}

void VideoLabelViewModel::showLabels(const FilterClient::Labels &labels, const QString &label)
{
    auto all = std::make_shared<VideoLabelViewItem>();
    all->value = all->name = all->key = QStringLiteral("全部");
    all->children.emplace();
    for (const auto &item : labels)
        all->children->append(labelNode(*item));
    all->expanded = true;

    auto sort = std::make_shared<VideoLabelViewItem>();
    sort->name = sort->key = QStringLiteral("排序方式");
    // The unclickable heading comes first, so the rule that the first entry of a row stands for no
    // choice does not touch the two real orders. The selected flag marks the play count order from
    // the start.
    sort->children = QList<Node>{sortNode(QStringLiteral("排序方式"), QStringLiteral("playCount"), false, false),
                                 sortNode(QStringLiteral("最多播放量"), QStringLiteral("playCount"), true, true),
                                 sortNode(QStringLiteral("最新上线"), QStringLiteral("createTime"), true, false)};

    // The sort group must stay last: selectedLabelValue() looks for it there.
    m_labelGroups = {all, sort};
    m_rows.reset(m_labelGroups);

    // An answer without labels leaves nothing to mark, and then only the signal below is sent.
    Node preselected = all->hasChildren() ? all->children->first() : nullptr;
    if (const auto text = labelText(label)) {
        fetchLabelSearchDatas(*text);
        if (Node found = itemWithValue(*text, m_labelGroups))
            preselected = found;
    }
    // The flag marks the label without fetching, as a known argument has already sent its request
    // above.
    if (preselected)
        clickItem(preselected, true);
    else
        emit labelsChanged();
}

// Searches depth first and tests a node before its children, so a parent wins over a descendant
// with the same key. The match is on the key, not on the value or the shown name.
VideoLabelViewModel::Node VideoLabelViewModel::itemWithValue(const QString &key, const QList<Node> &list)
{
    for (const auto &node : list) {
        if (node->key == key)
            return node;
        if (node->children) {
            if (Node found = itemWithValue(key, *node->children))
                return found;
        }
    }
    return nullptr;
}

void VideoLabelViewModel::clickItem(const Node &item, bool isNotUpdateDatas)
{
    // Takes in a null node, as the row model gives for a position out of range, and headings that
    // cannot be tapped.
    if (!item || !item->clickable)
        return;
    internalClickItem(m_labelGroups, item, nullptr);
    QStringList names;
    for (const auto &node : std::as_const(m_selectedLabels))
        names << node->name;
    qCInfo(lcSearch).noquote() << "selected labels:" << names << "order:" << m_order;
    // The page must be back at 0 before the fetch, which reads it to choose the offset and whether
    // to show loading.
    m_page = 0;
    m_items.clear();
    m_labelValue.clear();
    // Each value follows a comma, so a selected value "x" gives ",x", and no selection gives empty
    // text.
    for (const auto &node : std::as_const(m_selectedLabels))
        m_labelValue += QLatin1Char(',') + node->value;
    if (!isNotUpdateDatas)
        fetchLabelSearchDatas(m_labelValue);
    m_rows.refresh();
    emit labelsChanged();
}

void VideoLabelViewModel::clickLabel(int row, int column)
{
    clickItem(m_rows.node(row, column));
}

// Goes down the whole branch, so a sub-label chosen earlier does not stay in the selection once
// its parent's row changes.
void VideoLabelViewModel::clearSelection(const Node &node)
{
    node->selected = false;
    node->expanded = false;
    m_selectedLabels.removeAll(node);
    if (node->children) {
        for (const auto &child : std::as_const(*node->children))
            clearSelection(child);
    }
}

// Looks for the list that holds the item, going down with each node as the father, and applies the
// choice there. Other groups keep their state, so a new sort order leaves the chosen label alone.
void VideoLabelViewModel::internalClickItem(const QList<Node> &list, const Node &item, const Node &fatherItem)
{
    if (!list.contains(item)) {
        for (const auto &node : list) {
            if (node->hasChildren())
                internalClickItem(*node->children, item, node);
        }
        return;
    }
    // The item is in this list too, so clearing must come before marking or it would wipe the new
    // choice.
    for (const auto &node : list)
        clearSelection(node);
    setChosen(item);
    if (fatherItem)
        setChosen(fatherItem);
    // A label with sub-labels opens on the first of them, and it is that sub-label, not the
    // parent, that joins the selection below.
    if (item->hasChildren())
        setChosen(item->children->first());
    if (item == list.first())
        return; // the first label of a row stands for no choice
    if (item->value.isEmpty())
        m_order = item->order;
    else
        m_selectedLabels.append(item->hasChildren() ? item->children->first() : item);
}

void VideoLabelViewModel::fetchLabelSearchDatas(const QString &label)
{
    // The number is taken before sending and compared on arrival; a later fetch raises the counter
    // and so outdates this one.
    const quint64 request = ++m_latestRequest;
    const int page = m_page;
    // Remembered so that retryLoad() can repeat exactly this label text.
    m_albumLabel = label;
    // Later pages load without the loading state, so the cells already there stay on view.
    if (page == 0)
        m_loadState->setLoading();
    m_loading = true;
    async::then(m_client.albums(label, m_order, page), this,
                [this, request, page](const ServiceResult<QList<VideoItem>> &result) {
                    if (request != m_latestRequest) {
                        qCInfo(lcSearch).noquote() << "dropped album page" << page << "of an earlier choice";
                        // Leaves m_loading set, because the newer request is still under way and
                        // will clear it.
                        return;
                    }
                    m_loading = false;
                    if (!result) {
                        // The same page is asked for again on the next scroll to the end.
                        if (m_page == page && page > 0)
                            --m_page;
                        if (page == 0)
                            m_loadState->setFailed(QStringLiteral("专辑列表"), result.error());
                        return;
                    }
                    // An empty page is what marks the end, not a short one: 75 albums come as 60,
                    // then 15, then an empty page that stops further loading.
                    if (result.value().isEmpty()) {
                        setHasMore(false);
                        if (page == 0)
                            m_loadState->setEmpty();
                        return;
                    }
                    setHasMore(true);
                    m_items.append(result.value());
                    m_loadState->setLoaded();
                });
}

void VideoLabelViewModel::retryLoad()
{
    // Without groups the labels themselves are still to be had, so the whole opening runs again;
    // otherwise the album request is repeated from its first page.
    if (!hasGroups()) {
        open(m_arguments);
        return;
    }
    m_page = 0;
    fetchLabelSearchDatas(m_albumLabel);
}

void VideoLabelViewModel::loadMoreDatas()
{
    // Scrolling can report the end repeatedly; while a page is on its way a second call must not
    // skip ahead.
    if (!m_hasMore || m_loading)
        return;
    qCInfo(lcSearch).noquote() << "开始执行加载更多~";
    // Raised before the fetch, which reads it; a failed page takes the step back so the number is
    // used again.
    ++m_page;
    fetchLabelSearchDatas(m_labelValue);
}

void VideoLabelViewModel::scrolledToEnd()
{
    qCInfo(lcSearch).noquote() << "滚动到底部了~~~~";
    loadMoreDatas();
}

// Joins the chosen sort order and the chosen labels with dots, the order first, as in "最多播放量.动漫".
QString VideoLabelViewModel::selectedLabelValue() const
{
    QStringList names;
    if (!m_labelGroups.isEmpty() && m_labelGroups.last()->children) {
        for (const auto &node : std::as_const(*m_labelGroups.last()->children)) {
            if (node->selected) {
                names << node->name;
                break;
            }
        }
    }
    for (const auto &node : m_selectedLabels)
        names << node->name;
    return names.join(QLatin1Char('.'));
}

void VideoLabelViewModel::setHasMore(bool hasMore)
{
    // Signals only a real change, as each arriving page calls this.
    if (m_hasMore == hasMore)
        return;
    m_hasMore = hasMore;
    emit hasMoreChanged();
}

void VideoLabelViewModel::tapVideo(int index, Navigator *navigator)
{
    // Ignores an index the grid no longer has, for instance after a new choice emptied it.
    if (index < 0 || index >= m_items.count())
        return;
    const VideoItem &item = m_items.items()[index];
    qCInfo(lcSearch).noquote() << "点击了：" + item.title;
    // Taken apart for the log alone; the route call below receives the target text as it came.
    const QUrl uri(item.eventTarget);
    const QUrlQuery query(uri);
    qCInfo(lcSearch).noquote() << uri.path().mid(1) << query.toString(QUrl::FullyDecoded);
    QUROMethodChannel::instance()->tapRouteUri(navigator, item.eventTarget);
}

void VideoLabelViewModel::back(Navigator *navigator)
{
    Navigation::backShowingTopBar(navigator);
}

#include "moc_VideoLabelViewModel.cpp"
