#pragma once

#include <QColor>
#include <QString>

#include <optional>

// The corner tag of a video.
struct QUROVideoTagItem
{
    QString text;
    bool shown = false;
    std::optional<QColor> color;
};

namespace utils {
// Tag table of the application utilities: video type -> corner tag.
class QUROGlobalConfig
{
public:
    static const QUROGlobalConfig &sharedInstance();
    QUROVideoTagItem videoTagText(const QString &videoType) const;
};
} // namespace utils
