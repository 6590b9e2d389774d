/*
 * Checks the lookup tables and colour rules behind the interface: hex text to colour, jump codes
 * to jump types, video types to tag labels, and theme colours. Two classes named QUROGlobalConfig
 * take part, the one in routes for jump types and the one in utils for tags. The theme manager is
 * shared, so its known-system flag is set back to true after use.
 */
#include "shell/HexColor.h"
#include "shell/JumpType.h"
#include "shell/QUROThemeManager.h"
#include "shell/VideoTag.h"
#include "support/Readability.h"

#include <gtest/gtest.h>

TEST(HexColor, ParsesSixAndEightDigitsAndReportsMalformedText)
{
    struct Row { const char *text; std::optional<quint32> argb; };
    const Row rows[] = {
        {"#f77032", 0xfff77032u},
        {"F77032", 0xfff77032u},
        {"#F77032", 0xfff77032u},
        {"80ff0000", 0x80ff0000u},
        {"#80FF0000", 0x80ff0000u},
        {"##ffffff", 0xffffffffu},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"zzzzzz", std::nullopt},
        {"#12345678901", std::nullopt},
    };
    for (const auto &row : rows) {
        HexColor color(QString::fromUtf8(row.text));
        EXPECT_EQ(color.argb(), row.argb) << row.text;
        EXPECT_EQ(color.isValid(), row.argb.has_value()) << row.text;
    }
    // color() returns a plain QColor, so malformed text shows up as transparent; isValid() is what
    // tells it from real input.
    EXPECT_EQ(HexColor("nothex").color(), QColor(Qt::transparent));
}

TEST(JumpType, ClassifiesSkipTypesExactly)
{
    const auto &config = routes::QUROGlobalConfig::sharedInstance();
    // Codes match by exact text, case included: Vantrel and the upper-case form of a listed code
    // both fall to kOther.
    const std::pair<const char *, kQUROGlobalJumpType> rows[] = {
        {"71b5fe70f17943f99d1e8c9f94a66655", kQUROGlobalJumpType::kKnowledge},
        {"35eb8339f34b4531b7238a23b55f0418", kQUROGlobalJumpType::kH5},
        {"8b761d9f05584d9ebca72c84906dd333", kQUROGlobalJumpType::kProgram},
        {"5a278eda9b1d4dfbbbcda00b81f0492d", kQUROGlobalJumpType::kNewBabyShow},
        {"vantrel", kQUROGlobalJumpType::kVantrelJump},
        {"Vantrel", kQUROGlobalJumpType::kOther},
        {"", kQUROGlobalJumpType::kOther},
        {"8B761D9F05584D9EBCA72C84906DD333", kQUROGlobalJumpType::kOther},
    };
    for (const auto &[code, type] : rows)
        EXPECT_EQ(config.videoPlayType(QString::fromLatin1(code)), type) << code;
}

TEST(VideoTag, TableAndDefault)
{
    const auto &config = utils::QUROGlobalConfig::sharedInstance();
    auto vip = config.videoTagText("VIPVIDEO");
    EXPECT_EQ(vip.text, "VIP");
    EXPECT_TRUE(vip.shown);
    EXPECT_TRUE(vip.color.has_value());
    EXPECT_EQ(config.videoTagText("EXCVIDEO").text, "独播");
    EXPECT_EQ(config.videoTagText("SELFVIDEO").text, "自制");
    // The default tag still has text, so a caller has to look at shown, not at whether the text is
    // empty.
    for (const char *type : {"", "COMMON", "other"}) {
        auto tag = config.videoTagText(QString::fromLatin1(type));
        EXPECT_EQ(tag.text, "普通") << type;
        EXPECT_FALSE(tag.shown) << type;
        EXPECT_FALSE(tag.color.has_value()) << type;
    }
}

TEST(Theme, KnownSystemsGetNormalColoursOthersFallback)
{
    auto *theme = QUROThemeManager::shareInstance();
    EXPECT_EQ(theme->backgroundColor(), QColor("#f6f6f6"));
    // 0x61 is 97 of 255, an opacity of about 38%.
    EXPECT_EQ(theme->fontDetailColor().alpha(), 0x61);
    theme->setKnownSystem(false);
    EXPECT_EQ(theme->backgroundColor(), QColor::fromRgba(0xfff44336));
    EXPECT_EQ(theme->fontColor().alpha(), 0);
    theme->setKnownSystem(true);
}

// Text on a coloured label (the video tags, buttons) gets whichever ink
// reads on it: 4.5:1 on light, dark and in-between colours alike.
TEST(Theme, InkOnAnyColourReads)
{
    for (const char *colour : {"#ffffff", "#000000", "#ffc847", "#2196f3", "#f44336", "#767676", "#777777",
                               "#1e90ff", "#4caf50", "#9c27b0", "#00bcd4", "#ff9800"}) {
        const QColor background(colour);
        // The two greys are the tight cases: white on #777777 reaches only about 4.48:1 while
        // black reaches about 4.69:1, but on #767676 white just passes at about 4.54:1.
        EXPECT_GE(contrast(QUROThemeManager::inkOn(background), background), 4.5) << colour;
    }
}
