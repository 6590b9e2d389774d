/*
 * Holds a recommended course as a plain value that can be copied into lists; fromMap fills it.
 */
#pragma once

#include <QString>
#include <QVariantMap>

// A recommended course.
struct QUROVideoKnowledgeRecommendModel
{
    QString bundleId;
    QString businessKey;
    QString topicTitle;
    QString itemId;
    QString coverUrl;
    QString title;
    QString subTitle;
    QString duration;
    qint64 type = 0;

    static QUROVideoKnowledgeRecommendModel fromMap(const QVariantMap &map);
};
