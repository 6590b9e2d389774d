/*
 * Joins two parallel lists, the tabs and their pages, into one QML list where row i takes its
 * title and style from m_items and its page from m_pages. reset() replaces both; setItem() and
 * setPage() change one side of one row and announce only roles of that side. The row count follows
 * the tabs alone.
 */
#include "home/HomeTabModel.h"

HomeTabModel::HomeTabModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int HomeTabModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant HomeTabModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const HomeBarItem &item = m_items[index.row()];
    // m_pages may be shorter than m_items: with 5 tabs and 3 pages, rows 3 and 4 show the
    // placeholder.
    const HomePageEntry page = index.row() < m_pages.size() ? m_pages[index.row()] : HomePageEntry::placeholder();
    switch (role) {
    case TitleRole:
        return item.title;
    case BlockIndexRole:
        return item.blockIndex;
    case H5UrlRole:
        return item.h5Url;
    case FontSizeRole:
        return item.fontSize;
    case GradientStartRole:
        return item.gradientStart;
    case GradientEndRole:
        return item.gradientEnd;
    case PageTypeRole:
        return page.typeName;
    case PageComponentRole:
        return page.component;
    case PagePropertiesRole:
        return page.properties;
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeTabModel::roleNames() const
{
    return {{TitleRole, "title"},
            {BlockIndexRole, "blockIndex"},
            {H5UrlRole, "h5Url"},
            {FontSizeRole, "fontSize"},
            {GradientStartRole, "gradientStart"},
            {GradientEndRole, "gradientEnd"},
            {PageTypeRole, "pageType"},
            {PageComponentRole, "pageComponent"},
            {PagePropertiesRole, "pageProperties"}};
}

void HomeTabModel::reset(QList<HomeBarItem> items, QList<HomePageEntry> pages)
{
    // Both lists change inside one reset, so views never see new tabs beside old pages.
    beginResetModel();
    m_items = std::move(items);
    m_pages = std::move(pages);
    endResetModel();
}

void HomeTabModel::setItem(int row, const HomeBarItem &item)
{
    if (row < 0 || row >= m_items.size())
        return;
    m_items[row] = item;
    // The page roles are left out, so restyling a tab on selection does not make views read its
    // page again.
    emit dataChanged(index(row), index(row), {TitleRole, FontSizeRole, GradientStartRole, GradientEndRole});
}

void HomeTabModel::setPage(int row, const HomePageEntry &page)
{
    // The bound is m_pages, not m_items: a tab without a page entry is ignored here and keeps the
    // placeholder until reset() supplies one.
    if (row < 0 || row >= m_pages.size())
        return;
    m_pages[row] = page;
    emit dataChanged(index(row), index(row), {PageTypeRole, PageComponentRole, PagePropertiesRole});
}

#include "moc_HomeTabModel.cpp"
