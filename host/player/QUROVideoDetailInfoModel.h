#pragma once

#include <QString>
#include <QVariantMap>

// One programme episode (or course lesson video) as the service sends it.
struct QUROVideoDetailInfoModel
{
    QString id;
    QString bundleId;
    QString title;
    QString descript;
    QString resId;
    QString alyId;
    QString alyUrl;
    QString cateGory;
    qint64 markSort = 0; // the score
    QString year;
    qint64 playNumber = 0;
    QString duration;
    QString videoType; // "VIPVIDEO" marks a VIP episode
    qint64 shareCount = 0;
    qint32 episode = 0;
    QString programIntro;
    qint32 programCollectCount = 0;
    qint32 programCommentCount = 0;
    QString programTitle;
    bool isProgramCollectStatus = false;

    static QUROVideoDetailInfoModel fromMap(const QVariantMap &map);
    bool isVipVideo() const { return videoType == QLatin1String("VIPVIDEO"); }
};
