/*
 * Exercises the view model behind a row of programme cards without loading any QML: how many cards
 * it shows for a column count, which titles, links and labels it takes from a section, and how
 * history entries and mall items become cards. Helper functions turn small JSON literals into the
 * shared const records that the view models are built from. The builders are called without a
 * parent here, so each test keeps the returned raw pointer in a unique_ptr.
 */
#include "core/Config.h"
#include "uisection/Child.h"
#include "uisection/QUROGlobalSectionTemplateProgrammeViewModel.h"
#include "uisection/QuroVideoHistoryModel.h"

#include <gtest/gtest.h>

namespace {

using ViewModel = QUROGlobalSectionTemplateProgrammeViewModel;

// `extra` is merged last, so a key in it replaces the default of the same name. The video types
// repeat after five items: item 3 is VIPVIDEO and item 5 is COMMON again.
std::shared_ptr<const Child> child(int items, Json extra = Json::object())
{
    Json blockItems = Json::array();
    const char *types[] = {"COMMON", "EXCVIDEO", "SELFVIDEO", "VIPVIDEO", "OTHER"};
    for (int i = 0; i < items; ++i)
        blockItems.push_back({{"itemTitle", "t" + std::to_string(i)}, {"videoType", types[i % 5]},
                              {"detailId", "d" + std::to_string(i)}});
    Json json = {{"blockId", 1}, {"blockName", "热播"}, {"moreLabel", "更多"}, {"blockItems", blockItems}};
    json.update(extra);
    auto parsed = Child::fromJson(json);
    EXPECT_TRUE(parsed);
    return parsed.value();
}

// Makes one entry per bundle type, in order, and numbers the video ids from zero, so history({0,
// 1, 2}) gives "v1" to the entry of type 1.
QList<std::shared_ptr<const QuroVideoHistoryModel>> history(const QList<int> &bundleTypes)
{
    QList<std::shared_ptr<const QuroVideoHistoryModel>> entries;
    int n = 0;
    for (int type : bundleTypes) {
        auto parsed = QuroVideoHistoryModel::fromJson(
            {{"resId", "r"}, {"videoId", "v" + std::to_string(n++)}, {"bundleId", "b"}, {"title", "t"},
             {"descript", "d"}, {"alyUrl", "u"}, {"alyId", "a"}, {"createTime", "2023-04-05"}, {"markSort", 1},
             {"recommendStatus", 0}, {"bundleType", type}});
        EXPECT_TRUE(parsed);
        entries.append(parsed.value());
    }
    return entries;
}

} // namespace

TEST(ProgrammeViewModel, ItemsLengthFollowsColumns)
{
    struct Case
    {
        int items;
        // Only selects the builder in the loop below; it is not passed to the view model.
        int maxCount; // -1: a section, 4: history
        int columns;
        int expected;
    };
    // A section shows whole rows: 7 items in 4 columns give 4, 7 in 3 give 6 and 10 in 4 give 8,
    // while a section shorter than one row is shown in full. History stops at one row: 10 entries
    // in 3 columns give 3.
    const Case cases[] = {
        {10, -1, 4, 8}, {3, -1, 4, 3}, {7, -1, 4, 4}, {7, -1, 3, 6}, {2, -1, 3, 2},
        {10, 4, 3, 3},  {10, 4, 4, 4}, {3, 4, 4, 3},  {0, -1, 4, 0}, {8, -1, 4, 8},
    };
    for (const auto &c : cases) {
        std::unique_ptr<ViewModel> vm;
        if (c.maxCount == 4)
            vm.reset(ViewModel::buildWithHistoryModel(history(QList<int>(c.items, 0))));
        else
            vm.reset(ViewModel::withChild(QStringLiteral("X"), child(c.items)));
        // Called with the column count directly, so the table does not depend on how a screen size
        // is turned into columns.
        vm->_initItemsLength(c.columns);
        EXPECT_EQ(vm->visibleCount(), c.expected) << c.items << " items, " << c.columns << " columns";
    }

    // One object gets both sizes in turn, so the count has to be worked out anew: 7 cards give two
    // rows of 3 in portrait, then one row of 4 in landscape.
    std::unique_ptr<ViewModel> vm(ViewModel::withChild(QStringLiteral("X"), child(7)));
    vm->initScreenSize(QSizeF(800, 1200));
    EXPECT_EQ(vm->columns(), 3);
    EXPECT_EQ(vm->visibleCount(), 6);
    vm->initScreenSize(QSizeF(1200, 800));
    EXPECT_EQ(vm->columns(), 4);
    EXPECT_EQ(vm->visibleCount(), 4);
}

TEST(ProgrammeViewModel, HeaderAndLabelsFromTheSection)
{
    // The path occurs twice in the address on purpose: only the first occurrence becomes
    // "filterpage", the one in the query stays.
    const auto section = child(5, {{"jumpUrl", "quro://h/tv/videoLabelSort?x=tv/videoLabelSort"},
                                   {"blockNameLabelImg", "http://b/badge.png"}});
    std::unique_ptr<ViewModel> vm(ViewModel::withChild(QStringLiteral("NEW_APP_ZHOUBO"), section));
    EXPECT_EQ(vm->sectionTitle, QStringLiteral("热播"));
    EXPECT_EQ(vm->moreTitle, QStringLiteral("更多"));
    EXPECT_EQ(vm->moreJumpUrl, QStringLiteral("quro://h/filterpage?x=tv/videoLabelSort"));
    EXPECT_EQ(vm->titleLabelImg, QStringLiteral("http://b/badge.png"));
    // No screen size has been set at this point, and all five cards count as visible.
    EXPECT_EQ(vm->visibleCount(), 5);

    struct Label
    {
        const char *text;
        bool shown;
        QColor color;
    };
    // Same order as the types in child(). The last row is the type "OTHER", which gets the text
    // and colour of COMMON and, like it, keeps its label hidden.
    const Label labels[] = {{"普通", false, QColor(0x21, 0x96, 0xf3)}, {"独播", true, QColor(0x21, 0x96, 0xf3)},
                            {"自制", true, QColor(0xf4, 0x43, 0x36)},  {"VIP", true, QColor(0xff, 0xc8, 0x47)},
                            {"普通", false, QColor(0x21, 0x96, 0xf3)}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(vm->items()[i].label, QString::fromUtf8(labels[i].text)) << i;
        EXPECT_EQ(vm->items()[i].showLabel, labels[i].shown) << i;
        EXPECT_EQ(vm->items()[i].labelColor, labels[i].color) << i;
    }

    // The same section built as an activity keeps its address unchanged and leaves the badge
    // unset.
    std::unique_ptr<ViewModel> activity(ViewModel::withActivityProgramme(QStringLiteral("NEW_APP_ACT_HOT"), section));
    EXPECT_EQ(activity->moreJumpUrl, section->jumpUrl);
    EXPECT_FALSE(activity->titleLabelImg);

    // Without items the titles stay unset, although the section does carry blockName and
    // moreLabel.
    std::unique_ptr<ViewModel> empty(ViewModel::withChild(QStringLiteral("X"), child(0)));
    EXPECT_FALSE(empty->sectionTitle);
    EXPECT_FALSE(empty->moreTitle);
}

TEST(ProgrammeViewModel, HistoryEntriesBecomeCards)
{
    std::unique_ptr<ViewModel> vm(ViewModel::buildWithHistoryModel(history({0, 1, 2})));
    EXPECT_EQ(vm->sectionCode(), "NEW_APP_HOME_QURO_ZP");
    EXPECT_EQ(vm->moreJumpUrl, Config::instance().routePrefix() + "tv/history");
    EXPECT_EQ(vm->maxCount(), 4);
    ASSERT_EQ(vm->items().size(), 3);
    // Bundle type 0 becomes a programme and 1 a knowledge item. Type 2 has neither skip type and
    // gets "0", with the number itself kept as text in videoType.
    EXPECT_EQ(vm->items()[0].skipType, ViewModel::kProgrammeSkipType);
    EXPECT_EQ(vm->items()[1].skipType, ViewModel::kKnowledgeSkipType);
    EXPECT_EQ(vm->items()[2].skipType, "0");
    EXPECT_EQ(vm->items()[2].videoType, "2");
    EXPECT_EQ(vm->items()[1].detailId, "v1");
    EXPECT_TRUE(vm->items()[0].jumpUrl.isEmpty());

    std::unique_ptr<ViewModel> mall(ViewModel::buildWithMallHomeItems({QUROSectionProgrammeItem{}}));
    EXPECT_EQ(mall->columns(), 4);
    EXPECT_EQ(mall->visibleCount(), 1);
    EXPECT_FALSE(mall->sectionTitle);
    EXPECT_EQ(ViewModel::mallGoodsAddress("g7"),
              Config::instance().mallWebBaseUrl + "pages/goods/detail/detail?id=g7&type=normal&hideNav=1&hideShare=1");
}
