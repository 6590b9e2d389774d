#pragma once

#include <QString>
#include <QVariantMap>

// The goods record of a paid lesson.
struct QUROMerGoodsOfKnowledge
{
    QString id;
    QString merId;
    QString type;
    qint64 salesPrice = 0;
    qint64 salesProm = 0;

    static QUROMerGoodsOfKnowledge fromMap(const QVariantMap &map);
};
