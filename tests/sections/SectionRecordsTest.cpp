/*
 * Checks how the section records are read from JSON and written back. fromJson gives either a
 * record or an error that carries the path of the bad value, and toJson shows which values are
 * kept, normalised or dropped. Most inputs are nested from small builders, an item in a section in
 * a page, each with a minimal body that the caller overrides to create one special case.
 */
#include "uisection/AllAdvList.h"
#include "uisection/BlockList.h"
#include "uisection/HomeDataModel.h"
#include "uisection/QuroVideoHistoryModel.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The environment variable ZURMA_TEST_DATA must name the directory that contains "fixtures".
Json fixture(const char *name)
{
    QFile file(QString::fromLocal8Bit(qgetenv("ZURMA_TEST_DATA")) + QStringLiteral("/fixtures/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return Json::parse(file.readAll().toStdString());
}

// The section is the only child, so the path of any fault inside it starts with "children[0]".
Json pageWithSection(Json section)
{
    return Json{{"blockIndex", "P"}, {"children", Json::array({std::move(section)})}};
}

// `extra` replaces defaults of the same name: passing blockId as "1" turns the valid number into a
// text and so makes a faulty section.
Json section(Json extra = Json::object())
{
    Json s = {{"blockId", 1}, {"blockIndex", "NEW_APP_HOME_CARTOON"}};
    s.update(extra);
    return s;
}

Json item(Json extra = Json::object())
{
    Json i = {{"itemTitle", "t"}};
    i.update(extra);
    return i;
}

} // namespace

// A complete page is written back with the same keys, order and values.
TEST(SectionRecords, PageRoundTripsKeyForKey)
{
    const Json input = fixture("page.json");
    const auto page = HomeDataModel::fromJson(input);
    ASSERT_TRUE(page) << page.error().toString().toStdString();
    // Both sides are written by dump, so the spacing and line breaks of the fixture file play no
    // part in the comparison.
    EXPECT_EQ(page->toJson().dump(), input.dump());
    ASSERT_EQ(page->children.size(), 1);
    const auto &item = page->children[0]->blockItems[0];
    EXPECT_EQ(item->videoType, "VIPVIDEO");
    EXPECT_EQ(item->actWorkRspDTOList[0]->userName, "小明");
    EXPECT_EQ(page->mesPageUserInfo->isVipMessage, "会员至2025-01-01");
}

// One bad value anywhere aborts the whole page, with the path of the fault.
TEST(SectionRecords, FaultsAbortThePage)
{
    struct Case
    {
        const char *name;
        Json page;
        const char *path;
    };
    // A path names the innermost bad value, with dots between keys and the index in brackets, as
    // in the work that lacks isVip three lists deep. A missing blockId and one of the wrong type
    // report the same path. elementHeight has opposite types on the two levels: text in a section,
    // a number on the page.
    const Case cases[] = {
        {"section without blockId", pageWithSection({{"blockIndex", "X"}}), "children[0].blockId"},
        {"text blockId", pageWithSection(section({{"blockId", "1"}})), "children[0].blockId"},
        {"numeric elementHeight in a section", pageWithSection(section({{"elementHeight", 5}})),
         "children[0].elementHeight"},
        {"text elementHeight on the page", Json{{"elementHeight", "5"}}, "elementHeight"},
        {"work without isVip",
         pageWithSection(section({{"blockItems", Json::array({item({{"actWorkRspDTOList",
                                                                      Json::array({Json{{"workId", "w"}}})}})})}})),
         "children[0].blockItems[0].actWorkRspDTOList[0].isVip"},
        {"section that is not an object", Json{{"children", Json::array({"x"})}}, "children[0]"},
        {"user info without notice",
         Json{{"mesPageUserInfo", {{"isVip", 1}, {"isVipMessage", ""}, {"noticeJumpUrl", ""}}}},
         "mesPageUserInfo.notice"},
    };
    for (const auto &c : cases) {
        const auto page = HomeDataModel::fromJson(c.page);
        // Must be an assertion, because error() is read next and is there only after a failure.
        ASSERT_FALSE(page) << c.name;
        EXPECT_EQ(page.error().path.toStdString(), c.path) << c.name;
    }
}

TEST(SectionRecords, AbsentAndLooseValues)
{
    // The page itself has no required key: without children the list is empty, and without user
    // info that record is unset.
    const auto empty = HomeDataModel::fromJson(Json::object());
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->children.isEmpty());
    EXPECT_FALSE(empty->mesPageUserInfo);

    // The two sections differ in the type of typeId, and the items of the second hold a number and
    // a boolean in text fields.
    const auto page = HomeDataModel::fromJson(
        Json{{"elementHeight", 5},
             {"children", Json::array({section({{"typeId", 3}, {"elementHeight", "5"}}),
                                       section({{"typeId", "3"},
                                                {"blockItems", Json::array({item({{"playNumber", 1200}}),
                                                                            item({{"actApply", true}})})}})})}});
    ASSERT_TRUE(page) << page.error().toString().toStdString();
    EXPECT_EQ(page->elementHeight, 5);
    const auto &first = page->children[0];
    EXPECT_TRUE(first->blockItems.isEmpty());
    EXPECT_EQ(first->elementHeight, "5");
    // typeId keeps the JSON type it came with, number 3 here and text "3" in the second section,
    // so code that compares it must handle both.
    EXPECT_EQ(first->typeId, Json(3));
    // An absent flag reads as an empty text, not as JSON null.
    EXPECT_EQ(first->nameShowFlag, Json(""));
    const auto &second = page->children[1];
    EXPECT_EQ(second->typeId, Json("3"));
    // Unlike elementHeight, this text field accepts other types and converts them: 1200 becomes
    // "1200" and, below, true becomes "true".
    EXPECT_EQ(second->blockItems[0]->playNumber, "1200");
    // A missing videoType turns into the four letters "null", so a test for an empty text does not
    // detect it.
    EXPECT_EQ(second->blockItems[0]->videoType, "null");
    EXPECT_EQ(second->blockItems[1]->actApply, "true");
    EXPECT_EQ(second->toJson()["typeId"], Json("3"));
}

TEST(SectionRecords, HistoryWritesTheDayOnly)
{
    // The creation time includes a time of day, so that its loss on writing can be seen.
    const Json entry = {{"resId", "r"},   {"videoId", "v"},   {"bundleId", "b"},
                        {"title", "t"},   {"descript", "d"},  {"alyUrl", "u"},
                        {"alyId", "a"},   {"createTime", "2023-04-05 10:11:12"},
                        {"markSort", 1},  {"recommendStatus", 0}, {"bundleType", 1}};
    const auto history = QuroVideoHistoryModel::fromJson(entry);
    ASSERT_TRUE(history) << history.error().toString().toStdString();
    const Json back = history->toJson();
    EXPECT_EQ(back["createTime"], Json("2023-04-05"));
    // Two absent fields are written differently: type as an empty text, playTime as null.
    EXPECT_EQ(back["type"], Json(""));
    EXPECT_TRUE(back["playTime"].is_null());

    // Only the date differs from the entry accepted above, so the failure can come from nothing
    // else. A text that is no date is an error and does not become an empty date.
    Json badDate = entry;
    badDate["createTime"] = "yesterday";
    EXPECT_FALSE(QuroVideoHistoryModel::fromJson(badDate));
}

TEST(SectionRecords, CatalogueRecords)
{
    // Empty texts are valid values in a card; only the title is filled in.
    const Json card = {{"title", "t"}, {"subTitle", ""}, {"titleColor", ""}, {"subTitleColor", ""},
                       {"bgColor", ""}, {"image", ""},    {"video", ""},      {"subscript", ""},
                       {"subscriptColor", ""}, {"eventType", ""}, {"eventTarget", ""}};
    // Not const, because the same background is used again below with one key removed.
    Json background = {{"style", "s"}, {"bgImage", "i"}, {"bgColor", "#fff"}, {"cardList", Json::array({card})},
                       {"imageMap", {{"anything", 1}}}};
    const auto parsed = BlockList::fromJson(background);
    ASSERT_TRUE(parsed) << parsed.error().toString().toStdString();
    // The map is accepted with content but written back empty, so a round trip does not preserve
    // it.
    EXPECT_EQ(parsed->toJson()["imageMap"], Json::object());

    // With everything else still valid, the path shows that the missing list itself is the fault.
    background.erase("cardList");
    EXPECT_EQ(BlockList::fromJson(background).error().path, "cardList");

    // The two dates come in different forms, one with a time after a space and one with the day
    // only, and both are accepted.
    Json adv = {{"id", "1"}, {"recPosition", ""}, {"title", ""}, {"descript", ""}, {"skipType", ""},
                {"resourceId", ""}, {"imgUrl", ""}, {"itemId", ""}, {"customImgResid", ""}, {"customImgUrl", ""},
                {"upDate", "2023-04-05 10:11:12"}, {"downDate", "2023-05-01"}, {"sort", ""}, {"positionCode", ""},
                {"program", ""}, {"skipCode", ""}, {"skipName", ""}, {"platType", 2}};
    const auto advert = AllAdvList::fromJson(adv);
    ASSERT_TRUE(advert) << advert.error().toString().toStdString();
    // Adverts keep the time of day, written with a "T" and milliseconds, unlike the history
    // records, which write the day only.
    EXPECT_EQ(advert->toJson()["upDate"], Json("2023-04-05T10:11:12.000"));
    // coverUrl is absent from the input and still appears in the output, as an empty text.
    EXPECT_EQ(advert->toJson()["coverUrl"], Json(""));
}
