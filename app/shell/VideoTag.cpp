/*
 * Translates a video type into the text, visibility and colour of its corner tag. videoTagText()
 * walks a small constant table and returns the first row whose type matches exactly, case
 * included. The shared object holds no state; the table is fixed at compile time.
 */
#include "shell/VideoTag.h"

#include <array>

namespace utils {
namespace {
struct TagRow
{
    const char *videoType;
    const char *text;
    bool shown;
    QRgb color; // 0: none
};

// Accent colours of the tags.
constexpr QRgb kBlueAccent = 0xff448aff;
constexpr QRgb kRed = 0xfff44336;
constexpr QRgb kOrangeAccent = 0xffffab40;

constexpr std::array<TagRow, 4> kTags = {{
    {"COMMON", "普通", false, 0},
    {"EXCVIDEO", "独播", true, kBlueAccent},
    {"SELFVIDEO", "自制", true, kRed},
    {"VIPVIDEO", "VIP", true, kOrangeAccent},
}};
} // namespace

const QUROGlobalConfig &QUROGlobalConfig::sharedInstance()
{
    static const QUROGlobalConfig config;
    return config;
}

QUROVideoTagItem QUROGlobalConfig::videoTagText(const QString &videoType) const
{
    for (const auto &row : kTags) {
        if (videoType == QLatin1String(row.videoType)) {
            QUROVideoTagItem item{QString::fromUtf8(row.text), row.shown, std::nullopt};
            // A colour of 0 leaves the optional empty, so callers must check it before use.
            if (row.color)
                item.color = QColor::fromRgba(row.color);
            return item;
        }
    }
    // An unknown or empty type gives the same hidden tag as COMMON.
    return {QStringLiteral("普通"), false, std::nullopt};
}
} // namespace utils
