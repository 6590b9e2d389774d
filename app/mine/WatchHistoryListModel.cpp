#include "mine/WatchHistoryListModel.h"

#include "mine/WatchHistoryText.h"

#include <algorithm>

int WatchHistoryListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant WatchHistoryListModel::data(const QModelIndex &index, int role) const
{
    const Entry entry = m_rows.value(index.row());
    if (!entry)
        return {};
    switch (role) {
    case TitleRole:
        return entry->title;
    case ProgrammeRole:
        return entry->descript;
    case CoverRole:
        return entry->alyUrl;
    case PositionRole:
        return WatchHistoryText::position(WatchHistoryText::seconds(entry->playTime));
    case GroupRole:
        return WatchHistoryText::dayGroup(WatchHistoryText::moment(entry->lastPlayTime).date(), today());
    default:
        return {};
    }
}

QHash<int, QByteArray> WatchHistoryListModel::roleNames() const
{
    return {{TitleRole, "title"},
            {ProgrammeRole, "programme"},
            {CoverRole, "cover"},
            {PositionRole, "position"},
            {GroupRole, "group"}};
}

bool WatchHistoryListModel::contains(const QString &alyId) const
{
    return std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Entry &row) { return row->alyId == alyId; });
}

void WatchHistoryListModel::reset(const QList<Entry> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
    emit countChanged();
}

void WatchHistoryListModel::appendNew(const QList<Entry> &rows)
{
    QList<Entry> fresh;
    for (const Entry &row : rows)
        if (!contains(row->alyId))
            fresh << row;
    if (fresh.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + fresh.size() - 1));
    m_rows << fresh;
    endInsertRows();
    emit countChanged();
}

void WatchHistoryListModel::insert(int row, const Entry &entry)
{
    row = std::clamp(row, 0, int(m_rows.size()));
    beginInsertRows({}, row, row);
    m_rows.insert(row, entry);
    endInsertRows();
    emit countChanged();
}

void WatchHistoryListModel::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    emit countChanged();
}

#include "moc_WatchHistoryListModel.cpp"
