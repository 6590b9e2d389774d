/*
 * Checks the player's plain functions with tables of inputs and expected results: durations and
 * speeds as text, preview flags and their texts, and the choice of the touch form. No player,
 * window or QML engine takes part. The preview rules get their memory from the flags passed in, so
 * the result of a row can depend on its `before` flags as well as on the position. In the table
 * tests SCOPED_TRACE names the row that failed.
 */
#include "player/FormFactor.h"
#include "player/PlayerFormat.h"
#include "player/PreviewRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using playerformat::formatDuration;

TEST(PlayerFormat, Durations)
{
    struct Row
    {
        double ms;
        const char *text;
    };
    // Parts of a second are cut off, not rounded, so 999 ms still reads 00:00. The hours field
    // appears from 3,600,000 ms on and may grow past two digits; 3,725,000 ms is 1 h, 2 min and 5
    // s. NaN needs its own row because it fails every ordered comparison, so a check for negative
    // values alone would let it through.
    const Row rows[] = {
        {0, "00:00"},
        {999, "00:00"},
        {75'000, "01:15"},
        {59 * 60'000 + 59'999, "59:59"},
        {3'600'000, "01:00:00"},
        {3'725'000, "01:02:05"},
        {100 * 3'600'000.0, "100:00:00"},
        {-5'000, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        {std::numeric_limits<double>::infinity(), "00:00"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.ms);
        EXPECT_EQ(formatDuration(row.ms).toStdString(), row.text);
    }
}

TEST(PlayerFormat, Speeds)
{
    EXPECT_EQ(playerformat::formatSpeed(0.75), "0.75");
    // A whole speed keeps one decimal, while 0.75 above keeps both of its own.
    EXPECT_EQ(playerformat::formatSpeed(1.0), "1.0");
    EXPECT_EQ(playerformat::formatSpeed(1.5), "1.5");
    EXPECT_EQ(playerformat::formatSpeed(2.0), "2.0");
}

namespace {
// The three values are, in order, banner shown, banner text hidden and VIP hint shown.
constexpr PreviewFlags kNone{};
constexpr PreviewFlags kBanner{true, false, false};
constexpr PreviewFlags kBannerNoText{true, true, false};
constexpr PreviewFlags kHint{false, false, true};
} // namespace

TEST(PreviewRules, FlagsAfterAnUpdate)
{
    struct Row
    {
        const char *name;
        const char *videoType;
        bool isVip;
        double positionMs;
        // An empty value means no free time is known; the rows expect zero and negative times to
        // act the same way.
        std::optional<double> freeMs;
        PreviewFlags before;
        PreviewFlags after;
    };
    const std::optional<double> none;
    // The banner starts strictly after 3000 ms and loses its text strictly after 9000 ms, but the
    // end of the free time is inclusive: position 120,000 of 120,000 already gives the hint. Once
    // set, the banner flags survive a seek back to 1000 ms. Coming back from the hint to 60,000 ms
    // sets both banner flags in a single update, as both marks are already passed.
    const Row rows[] = {
        {"start of a 120 s preview", "VIPVIDEO", false, 0, 120'000, kNone, kNone},
        {"exactly 3 s: not yet", "VIPVIDEO", false, 3000, 120'000, kNone, kNone},
        {"just past 3 s: banner", "VIPVIDEO", false, 3000.001, 120'000, kNone, kBanner},
        {"9 s: banner keeps its text", "VIPVIDEO", false, 9000, 120'000, kBanner, kBanner},
        {"past 9 s: text hidden", "VIPVIDEO", false, 9001, 120'000, kBanner, kBannerNoText},
        {"seeking back keeps the banner", "VIPVIDEO", false, 1000, 120'000, kBannerNoText, kBannerNoText},
        {"end of the free time: hint, no banner", "VIPVIDEO", false, 120'000, 120'000, kBannerNoText, kHint},
        {"moved back before the end: hint cleared", "VIPVIDEO", false, 60'000, 120'000, kHint, kBannerNoText},
        {"no free preview: hint at once", "VIPVIDEO", false, 0, none, kNone, kHint},
        {"zero free preview: hint at once", "VIPVIDEO", false, 0, 0.0, kNone, kHint},
        {"negative free preview counts as none", "VIPVIDEO", false, 0, -5'000.0, kNone, kHint},
        {"VIP user: banner flags cleared", "VIPVIDEO", true, 10'000, 120'000, kBannerNoText, kNone},
        {"VIP user: hint left to the session", "VIPVIDEO", true, 200'000, 120'000, kHint, kHint},
        {"other type: nothing", "COMMON", false, 200'000, none, kBanner, kNone},
        {"paid lesson: no preview flags", "PAYVIDEO", false, 200'000, none, kNone, kNone},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const PreviewFlags flags =
            previewrules::apply(row.before, {QString::fromLatin1(row.videoType), row.isVip, row.positionMs, row.freeMs});
        // The flags are compared one by one so that a failure tells which of them is wrong.
        EXPECT_EQ(flags.showPreviewBanner, row.after.showPreviewBanner);
        EXPECT_EQ(flags.previewBannerTextHidden, row.after.previewBannerTextHidden);
        EXPECT_EQ(flags.showOpenVipHint, row.after.showOpenVipHint);
    }
}

TEST(PreviewRules, PayHint)
{
    // Both conditions are needed: the paid type and the payment still required. An empty type
    // gives no hint even when payment is required.
    EXPECT_TRUE(previewrules::showPayHint("PAYVIDEO", true));
    EXPECT_FALSE(previewrules::showPayHint("PAYVIDEO", false));
    EXPECT_FALSE(previewrules::showPayHint("VIPVIDEO", true));
    EXPECT_FALSE(previewrules::showPayHint("", true));
}

TEST(PreviewRules, Texts)
{
    struct Row
    {
        std::optional<double> freeMs;
        bool textHidden;
        const char *banner;
        const char *hint;
    };
    // Below 60,000 ms the time is given in whole seconds, from there on in whole minutes, both
    // rounded down: 59,900 ms is 59 seconds and 179,000 ms is 2 minutes. Hiding the text empties
    // the banner only, since the hint is worked out from the free time alone.
    const Row rows[] = {
        {120'000, false, "试看2分钟，观看完整视频请", "试看已结束，继续观看请开通VIP会员"},
        {179'000, false, "试看2分钟，观看完整视频请", "试看已结束，继续观看请开通VIP会员"},
        {5'000, false, "试看5秒，观看完整视频请", "试看已结束，继续观看请开通VIP会员"},
        {59'900, false, "试看59秒，观看完整视频请", "试看已结束，继续观看请开通VIP会员"},
        {60'000, false, "试看1分钟，观看完整视频请", "试看已结束，继续观看请开通VIP会员"},
        {120'000, true, "", "试看已结束，继续观看请开通VIP会员"},
        {std::nullopt, false, "试看中，观看完整视频请", "开通会员观看完整版"},
        {0.0, false, "试看中，观看完整视频请", "开通会员观看完整版"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.banner);
        EXPECT_EQ(previewrules::bannerText(row.freeMs, row.textHidden), QString::fromUtf8(row.banner));
        EXPECT_EQ(previewrules::openVipHintText(row.freeMs), QString::fromUtf8(row.hint));
    }
}

TEST(FormFactor, Detection)
{
    struct Row
    {
        QStringList arguments;
        QByteArray variable;
        bool touch;
    };
    // The argument has to match "--touch" in full, so "--touchy" does not count. For the variable,
    // "0" and an empty value both leave touch off.
    const Row rows[] = {
        {{"zurmatvdesktop_vantrel"}, "", false},
        {{"zurmatvdesktop_vantrel", "--touch"}, "", true},
        {{"zurmatvdesktop_vantrel"}, "1", true},
        {{"zurmatvdesktop_vantrel"}, "0", false},
        {{"zurmatvdesktop_vantrel", "--touchy"}, "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(' ').toStdString() + " / " + row.variable.toStdString());
        EXPECT_EQ(FormFactor::detectTouch(row.arguments, row.variable), row.touch);
    }
}
