/*
 * Presents a list of video cells to QML as a flat, read-only model. Views ask for a cell's fields
 * by the names in roleNames, which data answers by role number, and the content changes only as a
 * whole through reset.
 */
#include "search/SearchGridItemModel.h"

int SearchGridItemModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has 0 rows.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant SearchGridItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const SearchGridViewRelationItem &item = m_items[index.row()];
    switch (role) {
    case ItemIdRole:
        return item.itemId;
    case TitleRole:
        return item.itemTitle;
    case DescRole:
        return item.itemDesc;
    case ImageRole:
        return item.imageUrl;
    case SkipTypeRole:
        return item.skipType;
    default:
        return {};
    }
}

QHash<int, QByteArray> SearchGridItemModel::roleNames() const
{
    return {{ItemIdRole, "itemId"},
            {TitleRole, "itemTitle"},
            {DescRole, "itemDesc"},
            {ImageRole, "imageUrl"},
            {SkipTypeRole, "skipType"}};
}

void SearchGridItemModel::reset(QList<SearchGridViewRelationItem> items)
{
    // Compared before the move overwrites the old list. Replacing 6 cells with 6 others resets the
    // views but emits no countChanged.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

#include "moc_SearchGridItemModel.cpp"
