/*
 * Answers the view's queries for a cell from the shared rows of the base list, one role at a time.
 */
#include "mine/FavouriteListModel.h"

QVariant FavouriteListModel::data(const QModelIndex &index, int role) const
{
    // Tested before use, since the row may have no entry; an invalid QModelIndex has row -1.
    const Entry entry = at(index.row());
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
    // QML delegates reach the roles by these names, so a new role needs a name here and a case in
    // data().
    return {{TitleRole, "title"}, {CoverRole, "cover"}, {KindRole, "kind"}};
}

#include "moc_FavouriteListModel.cpp"
