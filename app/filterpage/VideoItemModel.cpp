/*
 * Serves the album cells to a list view by role. Cells arrive in whole pages through append() and
 * leave all together through clear(), and both announce the new count after the model change is
 * complete.
 */
#include "filterpage/VideoItemModel.h"

int VideoItemModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat, so an item has no rows beneath it.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant VideoItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const VideoItem &item = m_items[index.row()];
    switch (role) {
    case TitleRole:
        return item.title;
    case SubTitleRole:
        return item.subTitle;
    case ImageRole:
        return item.image;
    case SubscriptRole:
        return item.subscript;
    case SubscriptColorRole:
        return item.subscriptColor;
    case ShowSubscriptRole:
        return item.showSubscript;
    case EventTargetRole:
        return item.eventTarget;
    default:
        return {};
    }
}

QHash<int, QByteArray> VideoItemModel::roleNames() const
{
    return {{TitleRole, "title"},
            {SubTitleRole, "subTitle"},
            {ImageRole, "image"},
            {SubscriptRole, "subscript"},
            {SubscriptColorRole, "subscriptColor"},
            {ShowSubscriptRole, "showSubscript"},
            {EventTargetRole, "eventTarget"}};
}

void VideoItemModel::append(const QList<VideoItem> &items)
{
    // An empty page would give a range whose end lies before its start.
    if (items.isEmpty())
        return;
    // The last row is inclusive: 60 more cells after the first 60 are rows 60 to 119.
    beginInsertRows({}, int(m_items.size()), int(m_items.size() + items.size()) - 1);
    m_items.append(items);
    endInsertRows();
    emit countChanged();
}

void VideoItemModel::clear()
{
    // Clearing an empty model sends no signals.
    if (m_items.isEmpty())
        return;
    beginResetModel();
    m_items.clear();
    endResetModel();
    emit countChanged();
}

#include "moc_VideoItemModel.cpp"
