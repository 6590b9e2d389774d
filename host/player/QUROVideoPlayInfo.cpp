/*
 * Parses a list of streams on an all-or-nothing basis: the first bad entry ends the parse, and the
 * streams read before it are discarded.
 */
#include "QUROVideoPlayInfo.h"

#include "MapReader.h"

using namespace mapreader;

// The error pointer must be valid, since each refusal writes through it; on success it is left
// untouched.
std::optional<QList<QUROVideoPlayInfo>> QUROVideoPlayInfo::parseList(const QVariant &playInfo, QString *error)
{
    // The type must match exactly: a string list is refused here, although toList() could convert
    // it.
    if (playInfo.typeId() != QMetaType::QVariantList) {
        *error = QStringLiteral("playInfo is not a list");
        return std::nullopt;
    }
    QList<QUROVideoPlayInfo> streams;
    const QVariantList entries = playInfo.toList();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].typeId() != QMetaType::QVariantMap) {
            *error = QStringLiteral("playInfo[%1] is not an object").arg(i);
            return std::nullopt;
        }
        const QVariantMap map = entries[i].toMap();
        QUROVideoPlayInfo s;
        s.bitrate = text(map, "bitrate");
        s.definition = text(map, "definition");
        s.playURL = text(map, "playURL");
        s.streamType = text(map, "streamType");
        s.fps = text(map, "fps");
        s.height = text(map, "height");
        s.jobId = text(map, "jobId");
        s.size = text(map, "size");
        s.duration = text(map, "duration");
        s.format = text(map, "format");
        s.width = text(map, "width");
        if (s.playURL.isEmpty()) {
            *error = QStringLiteral("playInfo[%1] has no playURL").arg(i);
            return std::nullopt;
        }
        streams.append(s);
    }
    // An empty input list gives an empty list, not nullopt, so callers can tell "no streams" from
    // "malformed".
    return streams;
}
