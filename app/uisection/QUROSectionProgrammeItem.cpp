/*
 * Derives a programme card's label text, visibility and colour from its video type by a table
 * lookup.
 */
#include "uisection/QUROSectionProgrammeItem.h"

#include <array>

namespace {
struct LabelRow
{
    const char *videoType;
    const char *label;
    bool shown;
    QRgb color;
};

constexpr QRgb kBlue = 0xff2196f3;
constexpr QRgb kRed = 0xfff44336;

constexpr std::array kLabels{
    LabelRow{"COMMON", "普通", false, kBlue},
    LabelRow{"EXCVIDEO", "独播", true, kBlue},
    LabelRow{"SELFVIDEO", "自制", true, kRed},
    LabelRow{"VIPVIDEO", "VIP", true, 0xffffc847},
};
constexpr LabelRow kOtherKind{"", "普通", false, kBlue};
} // namespace

void QUROSectionProgrammeItem::setVideoType(const QString &type)
{
    videoType = type;
    // Starting from the fallback resets all three label fields for an unknown type: "VIPVIDEO"
    // gives a visible "VIP" in 0xffffc847, while "ABC" gives a hidden "普通" in blue.
    LabelRow row = kOtherKind;
    for (const auto &candidate : kLabels) {
        if (type == QLatin1String(candidate.videoType)) {
            row = candidate;
            break;
        }
    }
    label = QString::fromUtf8(row.label);
    showLabel = row.shown;
    labelColor = QColor::fromRgba(row.color);
}

#include "moc_QUROSectionProgrammeItem.cpp"
