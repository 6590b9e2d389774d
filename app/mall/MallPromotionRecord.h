#pragma once

#include "core/RecordListModel.h"

// One promotion cell of the mall's first page: its position's name and the
// first picture there (empty when the position has none).
struct MallPromotionRecord
{
    QString name;
    QString imageUrl;

    static QList<RecordRole<MallPromotionRecord>> roles()
    {
        return {{"name", &MallPromotionRecord::name}, {"imageUrl", &MallPromotionRecord::imageUrl}};
    }
};
