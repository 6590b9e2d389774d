#include "mine/FavouriteListModel.h"

#include <algorithm>

int FavouriteListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FavouriteListModel::data(const QModelIndex &index, int role) const
{
    const Entry entry = m_rows.value(index.row());
    if (!entry)
        return {};
    switch (role) {
    case TitleRole:
        return entry->title;
    case CoverRole:
        return entry->coverUrl;
    case KindRole:
        return entry->isLesson() ? QStringLiteral("课程") : QStringLiteral("节目");
    default:
        return {};
    }
}

QHash<int, QByteArray> FavouriteListModel::roleNames() const
{
    return {{TitleRole, "title"}, {CoverRole, "cover"}, {KindRole, "kind"}};
}

bool FavouriteListModel::contains(const QString &associatedId) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(),
                       [&](const Entry &row) { return row->associatedId == associatedId; });
}

void FavouriteListModel::reset(const QList<Entry> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

void FavouriteListModel::appendNew(const QList<Entry> &rows)
{
    QList<Entry> fresh;
    for (const Entry &row : rows)
        if (!contains(row->associatedId))
            fresh << row;
    if (fresh.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + fresh.size() - 1));
    m_rows << fresh;
    endInsertRows();
    emit countChanged();
}

void FavouriteListModel::insert(int row, const Entry &entry)
{
    row = std::clamp(row, 0, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, entry);
    endInsertRows();
    emit countChanged();
}

void FavouriteListModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

#include "moc_FavouriteListModel.cpp"
