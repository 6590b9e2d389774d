/*
 * Turns the category list into a row of tabs and a list of pages, and switches pages on taps. The
 * categories reply fills both models together. A tap enters at clickTab, which handles the welfare
 * link or maps the tab to a page, and clickTabItem then moves the selection and builds a category
 * page on its first visit. Tabs and pages are numbered differently, and m_currentIndex counts
 * pages.
 */
#include "mall/QUROMallHomeViewModel.h"

#include "core/Async.h"
#include "core/Logging.h"
#include "mall/MallItemModel.h"
#include "mall/MallPageModel.h"
#include "mall/MallPages.h"
#include "mall/QUROMallHomeOtherViewModel.h"
#include "mall/QUROMallHomeRecommendViewModel.h"

QUROMallHomeViewModel::QUROMallHomeViewModel(QObject *parent)
    : QObject(parent)
    , m_tabs(new MallItemModel(this))
    , m_pages(new MallPageModel(this))
    , m_loadState(new LoadState(this))
{
    connect(m_loadState, &LoadState::retryRequested, this, &QUROMallHomeViewModel::loadCategories);
    loadCategories();
}

int QUROMallHomeViewModel::pageIndexForTab(int tabPosition)
{
    if (tabPosition < 0 || tabPosition == kWelfarePosition)
        return -1;
    // Tabs after the welfare link sit one place further right than their pages: tabs 0, 1, 2, 3
    // give pages 0, -1, 1, 2.
    return tabPosition == 0 ? 0 : tabPosition - 1;
}

void QUROMallHomeViewModel::loadCategories()
{
    async::then(m_client.categories(), this, [this](const ServiceResult<MallClient::Items> &result) {
        if (!result) {
            m_loadState->setFailed(QStringLiteral("商城分类"), result.error());
            return;
        }
        showCategories(result.value());
    });
}

void QUROMallHomeViewModel::showCategories(const QList<QUROMallHomeItem> &categories)
{
    if (categories.isEmpty()) {
        m_loadState->setEmpty();
        return;
    }
    QList<QUROMallHomeItem> tabs = categories;
    tabs.first().selected = true;
    // Copied before the welfare link goes in, so this list holds real categories only.
    m_categoryTabs = tabs;
    QUROMallHomeItem welfare;
    welfare.itemId = QStringLiteral("0");
    welfare.itemTitle = QStringLiteral("福利专区");
    // With a single category, position 1 is the end of the list and the insert appends.
    tabs.insert(kWelfarePosition, welfare);

    QList<MallPageModel::Page> pages;
    // The first category is shown as the recommendation page, whose requests start right here. The
    // others wait as placeholders and request nothing yet.
    pages.append({MallPageModel::Kind::Recommend, new QUROMallHomeRecommendViewModel(this)});
    for (qsizetype i = 1; i < categories.size(); ++i)
        pages.append({MallPageModel::Kind::Placeholder, nullptr});

    m_tabs->reset(std::move(tabs));
    m_pages->reset(std::move(pages));
    m_loadState->setLoaded();
}

void QUROMallHomeViewModel::clickTab(int tabPosition)
{
    const QUROMallHomeItem tab = m_tabs->item(tabPosition);
    qCInfo(lcMall).noquote() << "item id：" + tab.itemId;
    if (tabPosition == kWelfarePosition) {
        MallPages::open(MallPages::welfareAddress());
        // Returning here keeps the current tab and page selected behind the web page.
        return;
    }
    clickTabItem(pageIndexForTab(tabPosition), tabPosition);
}

void QUROMallHomeViewModel::clickTabItem(int pageIndex, int tabPosition)
{
    // Ignores a tap on the current page and positions outside either model, so the direct indexing
    // below stays in range.
    if (pageIndex == m_currentIndex || pageIndex < 0 || pageIndex >= m_pages->rowCount()
        || tabPosition < 0 || tabPosition >= m_tabs->count())
        return;
    m_currentIndex = pageIndex;
    for (int i = 0; i < m_tabs->count(); ++i) {
        // The item is a copy, so it has to be written back with setItem.
        QUROMallHomeItem item = m_tabs->item(i);
        item.selected = i == tabPosition;
        m_tabs->setItem(i, item);
    }
    // Only a placeholder is built; a page visited before keeps its view model and loaded content.
    if (m_pages->pages()[pageIndex].kind == MallPageModel::Kind::Placeholder) {
        const QString id = m_tabs->item(tabPosition).itemId;
        bool ok = false;
        const qint64 categoryId = id.toLongLong(&ok);
        if (!ok)
            qCWarning(lcMall).noquote() << "分类编号不是整数：" + id;
        m_pages->setPage(pageIndex, {MallPageModel::Kind::Category, new QUROMallHomeOtherViewModel(categoryId, this)});
    }
    // Emitted after setPage, so a view that follows the index finds the real page in that row.
    emit currentIndexChanged();
}

#include "moc_QUROMallHomeViewModel.cpp"
