#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// One stream of an episode.
struct QUROVideoPlayInfo
{
    QString bitrate;
    QString definition;
    QString playURL;
    QString streamType;
    QString fps;
    QString height;
    QString jobId;
    QString size;
    QString duration;
    QString format;
    QString width;

    // The streams of a "playInfo" value: nothing, with `error` set, when it
    // is not a list of maps each holding a "playURL".
    static std::optional<QList<QUROVideoPlayInfo>> parseList(const QVariant &playInfo, QString *error);
};
