#pragma once

#include "mall/QUROMallHomeItem.h"
#include "network/ServiceResult.h"

#include <QList>

// The mall requests, answered as display items. Stateless.
class MallClient
{
public:
    using Items = QList<QUROMallHomeItem>;
    // The entries of a recommendation position, under the position their
    // first entry names (empty without entries).
    struct Position
    {
        QString recPosition;
        Items items;
    };

    ServiceFuture<Items> categories() const;
    ServiceFuture<Items> categoryBanners(qint64 categoryId) const;
    ServiceFuture<Items> smallCategories(qint64 categoryId) const;
    // The category's goods, dearest first.
    ServiceFuture<Items> goods(qint64 categoryId) const;
    ServiceFuture<Position> recommendations(const QString &recPosition) const;
    ServiceFuture<Items> personalGoods() const;
};
