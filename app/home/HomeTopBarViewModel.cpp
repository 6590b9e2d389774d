/*
 * Builds the tab list and drives the selection. A channel request, repeated on retry, leads
 * through applyChannels and assembleTabs to one reset of the tab model, which starts with a real
 * page for the first tab and placeholders for the others. clickTopBarItem later moves the
 * selection and swaps a placeholder for a page on first use. Both steps rely on the fixed
 * positions that assembleTabs gives the inserted tabs.
 */
#include "home/HomeTopBarViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "home/HomePrefetch.h"
#include "home/HomeTabModel.h"
#include "home/QUROHomeScreenTemplateFactory.h"
#include "marks/BenchMarks.h"
#include "shell/TabPages.h"


namespace {
HomeBarItem fixedTab(const char *title, const char *blockIndex = "")
{
    HomeBarItem item;
    item.title = QString::fromUtf8(title);
    item.blockIndex = QString::fromLatin1(blockIndex);
    return item;
}

// The slot of a fixed tab whose page another module registers; empty for the
// service's tabs.
QString fixedTabSlot(int index, int last)
{
    // The last index depends on how many channels came, so it is passed in. At least three
    // channels remain, giving seven tabs, so it is 6 or more and cannot meet the mall's 4 or the
    // art tab's 5.
    if (index == last)
        return QString::fromLatin1(tabslots::kMine);
    if (index == HomeTopBarViewModel::kMallIndex)
        return QString::fromLatin1(tabslots::kMall);
    if (index == HomeTopBarViewModel::kArtIndex)
        return QString::fromLatin1(tabslots::kArt);
    return {};
}
} // namespace

HomeTopBarViewModel::HomeTopBarViewModel(QObject *parent)
    : QObject(parent)
    , m_tabs(new HomeTabModel(this))
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &HomeTopBarViewModel::requestTabs);
    requestTabs();
}

void HomeTopBarViewModel::requestTabs()
{
    async::then(HomePrefetch::channels(m_client), this, [this](const ServiceResult<QList<HomeBarItem>> &channels) {
        if (!channels) {
            m_loadState->setFailed(QStringLiteral("频道列表"), channels.error());
            return;
        }
        // On false the tab model is untouched, so tabs from an earlier success stay in place.
        if (!applyChannels(channels.value()))
            m_loadState->setFailed(QStringLiteral("频道列表加载失败：频道不足，无法放置固定频道"));
    });
}

void HomeTopBarViewModel::removeNotuitableShowModule(QList<HomeBarItem> &items)
{
    items.removeIf([](const HomeBarItem &item) { return !item.h5Url.isEmpty(); });
}

std::optional<QList<HomeBarItem>> HomeTopBarViewModel::assembleTabs(QList<HomeBarItem> items)
{
    removeNotuitableShowModule(items);
    // Three is the least that makes the inserts below valid: with two, the list would have three
    // entries after the first insert, and position 4 would lie past its end.
    if (items.size() < 3) {
        qCWarning(lcHome).noquote() << "频道不足，无法放置固定频道";
        return std::nullopt;
    }
    // Ascending order matters, as each insert shifts what follows. Channels A, B, C become A, B,
    // 会员, C, 商城, 艺培, 我的, at indexes 0 to 6.
    items.insert(2, fixedTab("会员", "APP_MES_PAGE"));
    items.insert(kMallIndex, fixedTab("商城"));
    items.insert(kArtIndex, fixedTab("艺培"));
    items.append(fixedTab("我的"));
    return items;
}

bool HomeTopBarViewModel::applyChannels(const QList<HomeBarItem> &channels)
{
    benchmarks::markNow("channels");
    auto items = assembleTabs(channels);
    if (!items)
        return false;
    for (int i = 0; i < items->size(); ++i)
        (*items)[i].setSelected(i == m_currentIndex);
    QList<HomePageEntry> pages;
    pages.append(QUROHomeScreenTemplateFactory::templateFactoryWithType(items->first()));
    // Pads the pages to one per item, keeping both lists aligned by row.
    while (pages.size() < items->size())
        pages.append(HomePageEntry::placeholder());
    m_tabs->reset(std::move(*items), std::move(pages));
    m_loadState->setLoaded();
    // Follows the reset because count reads the model's rows.
    emit itemsChanged();
    benchmarks::markNow("channels-shown");
    return true;
}

int HomeTopBarViewModel::count() const
{
    return m_tabs->rowCount();
}

QList<HomeBarItem> HomeTopBarViewModel::items() const
{
    return m_tabs->items();
}

QString HomeTopBarViewModel::placeholderTypeName() const
{
    return QString::fromLatin1(HomePageEntry::kPlaceholderTypeName);
}

void HomeTopBarViewModel::setTopBarVisible(bool visible)
{
    if (m_topBarVisible == visible)
        return;
    m_topBarVisible = visible;
    emit topBarVisibleChanged();
}

void HomeTopBarViewModel::clickTopBarItem(int index)
{
    const int last = count() - 1;
    // With no tabs last is -1, so no index gets through.
    if (index == m_currentIndex || index < 0 || index > last)
        return;
    const QString tapped = m_tabs->items()[index].title;
    for (int i = 0; i <= last; ++i) {
        HomeBarItem item = m_tabs->items()[i];
        // The title decides, not the index, so tabs with equal titles are marked together. Rows
        // whose flag already fits are not written.
        const bool selected = item.title == tapped;
        if (item.isSelected() != selected) {
            item.setSelected(selected);
            m_tabs->setItem(i, item);
        }
    }
    m_currentIndex = index;
    setTopBarVisible(!(index == kMallIndex || index == kArtIndex || index == last));
    // Only a placeholder is replaced, so returning to a tab keeps its built page. Tabs without a
    // slot, the member tab at index 2 among them, go to the template factory.
    if (m_tabs->pages()[index].typeName == placeholderTypeName()) {
        const QString slot = fixedTabSlot(index, last);
        m_tabs->setPage(index, slot.isEmpty()
                                   ? QUROHomeScreenTemplateFactory::templateFactoryWithType(m_tabs->items()[index])
                                   : HomePageEntry::tabPage(slot));
    }
    emit currentIndexChanged();
}

#include "moc_HomeTopBarViewModel.cpp"
