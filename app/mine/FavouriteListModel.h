#pragma once

#include "core/SharedRowList.h"
#include "mine/Favourite.h"

#include <QtQml/qqmlregistration.h>

// The favourites a page shows, in the service's order. Rows go and come
// back in place (un-star and undo), so the grid keeps its other cells.
class FavouriteListModel : public SharedRowList<Favourite, &Favourite::associatedId>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by FavouritesViewModel")

public:
    enum Role { TitleRole = Qt::UserRole + 1, CoverRole, KindRole };

    using SharedRowList::SharedRowList;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
};
