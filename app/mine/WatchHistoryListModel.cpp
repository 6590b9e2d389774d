#include "mine/WatchHistoryListModel.h"

#include "mine/WatchHistoryText.h"

QVariant WatchHistoryListModel::data(const QModelIndex &index, int role) const
{
    const Entry entry = at(index.row());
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

#include "moc_WatchHistoryListModel.cpp"
