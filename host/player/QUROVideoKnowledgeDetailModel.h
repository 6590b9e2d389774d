/*
 * Holds a lesson's fields as a plain value, with its goods record nested inside, so copying a
 * lesson copies its goods too.
 */
#pragma once

#include "QUROMerGoodsOfKnowledge.h"

#include <QString>
#include <QVariantMap>

// One course lesson ("knowledge") as the service sends it.
struct QUROVideoKnowledgeDetailModel
{
    QString knowledgeId;
    QString merId;
    QString knowledgeName;
    QString knowledgeDetail;
    qint64 playNum = 0;
    qint64 needPay = 0;
    QString goodsId;
    bool alreadyBuy = false;
    qint64 knowledgeType = 0;
    QUROMerGoodsOfKnowledge merGoodsOfKnowledge;
    bool knowledgeCollectStatus = false;
    // Text, unlike the numeric shareCount: convert it before doing arithmetic or comparing sizes.
    QString collectCount;
    QString commentCount;
    qint64 shareCount = 0;
    QString bundleId;
    QString coverUrl;
    QString alyId;
    QString itemId;
    QString freeScope;
    QString title;

    static QUROVideoKnowledgeDetailModel fromMap(const QVariantMap &map);
};
