/*
 * Tests search at three levels: a programme card built from parsed JSON, the search view model
 * talking to a scripted HTTP server, and the QML page drawn in a window. The fixture sets default
 * replies for search and recommendation, and a test replaces one with setReply before triggering
 * the request it is meant for. Results are checked on the view models and items, requests by their
 * count and body, and taps by the messages they post. Requests run through the event loop, so
 * checks on replies come after a wait.
 */
#include "SearchFixtures.h"

#include "support/ScriptedHttpServer.h"
#include "support/VisualTree.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "network/QURODioNetWorkRequest.h"
#include "search/QUROSearchProgramViewModel.h"
#include "search/QUROSearchViewModel.h"
#include "search/SearchModel.h"
#include "shell/Navigator.h"
#include "shell/QURORoutes.h"
#include "shell/QUROVantrelMessageCenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace searchfixtures;

namespace {

// Bodies of the messages posted under one name while alive.
struct MessageLog
{
    // The callback captures this, so the log must stay at one address while registered, and the
    // destructor removes the registration before the members go. The parameter hides the member,
    // hence this->name.
    explicit MessageLog(const char *name)
        : name(QString::fromLatin1(name))
    {
        QUROVantrelMessageCenter::shareInstance()->registerMessage(
            this->name, [this](const QVariantMap &body) { bodies << body; });
    }
    ~MessageLog() { QUROVantrelMessageCenter::shareInstance()->removeMessage(name); }
    QString name;
    QList<QVariantMap> bodies;
};

std::shared_ptr<const SearchProgram> parsedProgram(const Json &json)
{
    // A parse failure is reported with the parser's own error text, which names the cause better
    // than a later mismatch in the card would.
    auto parsed = SearchProgram::fromJson(json);
    EXPECT_TRUE(parsed.ok()) << parsed.error().toString().toStdString();
    return parsed.value();
}

QString sentContent(const ScriptedHttpServer::Request &request)
{
    // Parsing without exceptions gives a discarded value for a malformed body, which is not an
    // object and so yields an empty string. A body without "content" yields the same.
    const Json body = Json::parse(request.body, nullptr, false);
    return body.is_object() ? QString::fromStdString(body.value("content", "")) : QString();
}

class SearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The network object is shared by the process, so the token source is set for each test;
        // an empty token stands for no login.
        QURODioNetWorkRequest::instance()->setTokenSource([] { return QString(); });
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        // By default a search finds one programme with 6 episodes and 7 videos, and 4 items are
        // recommended. Indexes and counts in the tests below rest on these numbers.
        server.setReply(kSearchPath, {200, searchReply(model(Json::array({program("熊猫", {6})}), 7))});
        server.setReply(kRecommendPath, {200, recommendReply(4)});
    }

    // Counts requests the server has received, not answers the view model has handled, so a test
    // that needs the answer must wait further.
    std::size_t searches() const { return server.requestsTo(kSearchPath).size(); }

    ScriptedHttpServer server;
};

} // namespace

// Episode grid of a programme card: 20 cells with "展开" from 20 episodes
// on, ten cells a row, 74 high per row.
TEST(SearchProgramCard, LayoutFollowsTheEpisodeCount)
{
    struct Row
    {
        int episodes;
        int cells;
        bool expand;
        int height;
        int cellsExpanded;
        int heightExpanded;
    };
    // The rows sit on both sides of the limits. 25 episodes show 20 cells in two rows, 2 × 74 =
    // 148, and expanding gives three rows, 222. With exactly 20 the button still appears, but
    // expanding only removes it. 11 episodes need a second row, 10 fit in one, and 0 take no
    // height.
    const Row rows[] = {
        {25, 20, true, 148, 25, 222},
        {20, 20, true, 148, 20, 148},
        {11, 11, false, 148, 11, 148},
        {10, 10, false, 74, 10, 74},
        {0, 0, false, 0, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.episodes);
        QUROSearchProgramViewModel card(*parsedProgram(program("p", {row.episodes})));
        EXPECT_EQ(card.showAnthologyCount(), row.cells);
        EXPECT_EQ(card.showExpand(), row.expand);
        EXPECT_EQ(card.anthologyHeight(), row.height);
        const int cells = card.anthology()->rowCount();
        EXPECT_EQ(cells, row.cells);
        // With no cells there is no last index to ask. Otherwise the last cell carries the expand
        // flag exactly when the card shows the button.
        if (cells > 0) {
            const QModelIndex last = card.anthology()->index(cells - 1);
            EXPECT_EQ(last.data(AnthologyModel::ExpandRole).toBool(), row.expand);
        }
        // Called for short lists too, where it must change neither the cells nor the height.
        card.clickExpandButton();
        EXPECT_EQ(card.showAnthologyCount(), row.cellsExpanded);
        EXPECT_FALSE(card.showExpand());
        EXPECT_EQ(card.anthologyHeight(), row.heightExpanded);
    }
}

TEST(SearchProgramCard, GroupButtonsSwitchTheGridAndTagsFollowTheVideoType)
{
    QUROSearchProgramViewModel card(*parsedProgram(program("p", {25, 3})));
    card.clickExpandButton();
    // The index counts from 0, so this picks the group of 3. Its numbering starts again at 1 and
    // its cells fit one row of 74, although the group of 25 was expanded before.
    card.clickGroupButton(1);
    EXPECT_EQ(card.currentGroup(), 1);
    EXPECT_EQ(card.showAnthologyCount(), 3);
    EXPECT_EQ(card.anthologyHeight(), 74);
    const QModelIndex first = card.anthology()->index(0);
    EXPECT_EQ(first.data(AnthologyModel::NumberRole).toInt(), 1);
    // The fixture marks the first video of each group as VIPVIDEO, so cell 0 shows a tag and cell
    // 1 does not.
    EXPECT_EQ(first.data(AnthologyModel::TagTextRole).toString(), "VIP");
    EXPECT_TRUE(first.data(AnthologyModel::TagShownRole).toBool());
    EXPECT_FALSE(card.anthology()->index(1).data(AnthologyModel::TagShownRole).toBool());
    // An index past the groups leaves the layout as it was.
    card.clickGroupButton(5);
    EXPECT_EQ(card.showAnthologyCount(), 3);
}

// Without a search text the page searches for "祖尔玛"; the result fills the
// cards and both grids.
TEST_F(SearchTest, OpensWithTheDefaultTextAndShowsTheResult)
{
    QUROSearchViewModel vm;
    vm.open({});
    WAIT_EQ(vm.hasResult(), true);
    ASSERT_EQ(searches(), 1u);
    const auto request = server.requestsTo(kSearchPath).front();
    EXPECT_EQ(sentContent(request), "祖尔玛");
    const Json sent = Json::parse(request.body);
    EXPECT_EQ(sent["sortOrder"], 0);
    EXPECT_EQ(sent["searchType"], "program");

    EXPECT_EQ(vm.programs()->count(), 1);
    EXPECT_EQ(vm.programs()->card(0)->programName(), "熊猫");
    // Seven videos: three rows of 180 and the 20 under them.
    EXPECT_EQ(vm.grid()->relationItems()->count(), 7);
    EXPECT_EQ(vm.grid()->relationHeight(), 560);
    WAIT_EQ(vm.grid()->likeItems()->count(), 4);
    // Four recommendations fill two rows, 2 × 180 = 360, without the extra 20 of the other grid.
    EXPECT_EQ(vm.grid()->likeHeight(), 360);

    // An empty text must act like a missing one; the request count is awaited because hasResult()
    // is already true from the first search.
    vm.open({{"searchText", ""}});
    WAIT_EQ(searches(), 2u);
    EXPECT_EQ(sentContent(server.requestsTo(kSearchPath)[1]), "祖尔玛");
}

// A "data" text that cannot be decoded leaves the previous result; the
// recommendation is asked for once and a bad one leaves the grid empty.
TEST_F(SearchTest, UndecodableDataKeepsThePreviousResult)
{
    // The itemId is a number where the usual reply has a string, which makes this recommendation
    // unusable while its envelope is still a success.
    server.setReply(kRecommendPath, {200, successReply({{"data", "[{\"itemId\": 1}]"}})});
    QUROSearchViewModel vm;
    vm.excuteSearch("熊猫");
    WAIT_EQ(vm.hasResult(), true);
    const auto shown = vm.result();

    // The cases cover empty and non-JSON text, arrays with no model or the wrong element type, an
    // object without the outer array, a model lacking its other fields, a number instead of text,
    // and an array cut off before its closing bracket.
    const Json badData[] = {"", "x", "[]", "[1]", "[[1,2]]", "{}", "[{\"programs\": []}]", 42,
                            "[" + model(Json::array(), 0).dump()};
    for (const Json &data : badData) {
        SCOPED_TRACE(data.dump());
        const std::size_t before = searches();
        server.setReply(kSearchPath, {200, searchReplyWithData(data)});
        vm.excuteSearch("熊猫");
        // Waiting for the count shows only that the request arrived; the 150 ms after it give the
        // answer time to be handled, since a rejected answer changes nothing that could be waited
        // for.
        WAIT_EQ(searches(), before + 1);
        runEventsFor(150);
        EXPECT_EQ(vm.result(), shown);
        EXPECT_EQ(vm.programs()->count(), 1);
    }
    server.setReply(kSearchPath, {500, "{}"});
    vm.excuteSearch("熊猫");
    runEventsFor(150);
    EXPECT_EQ(vm.result(), shown);
    // Ten or more searches ran in this test, yet the recommendation was requested once.
    EXPECT_EQ(server.requestsTo(kRecommendPath).size(), 1u);
    EXPECT_EQ(vm.grid()->likeItems()->count(), 0);
}

// The answer to an older search never replaces the newer one's result.
TEST_F(SearchTest, TheOlderAnswerArrivingLastIsDropped)
{
    QUROSearchViewModel vm;
    server.setReply(kSearchPath, {200, searchReply(model(Json::array({program("旧的", {3})}), 0)),
                                  std::chrono::milliseconds(400)});
    vm.excuteSearch("旧");
    // The first request must have reached the server before the reply is replaced, or it could get
    // the new, fast one and there would be no late answer to drop.
    WAIT_EQ(searches(), 1u);
    server.setReply(kSearchPath, {200, searchReply(model(Json::array({program("新的", {3})}), 0))});
    vm.excuteSearch("新");
    WAIT_EQ(vm.hasResult(), true);
    EXPECT_EQ(vm.programs()->card(0)->programName(), "新的");
    // The slow answer is held back for 400 ms, so 600 ms is enough for it to arrive and for a
    // wrong replacement to show.
    runEventsFor(600);
    EXPECT_EQ(vm.programs()->card(0)->programName(), "新的");
    EXPECT_EQ(vm.searchText(), "新");
}

// Every tap opens its item through the video jump (the route message on
// the desktop).
TEST_F(SearchTest, TapsOpenTheirVideo)
{
    MessageLog routes(messages::kDesktopRoute);
    QUROSearchViewModel vm;
    vm.excuteSearch("熊猫");
    // The recommendation comes from a request of its own, so its four items are awaited before the
    // grid is tapped.
    WAIT_EQ(vm.grid()->likeItems()->count(), 4);
    auto *card = vm.programs()->card(0);

    struct Row
    {
        const char *what;
        std::function<void()> tap;
        QString videoId;
    };
    // Indexes count from 0 while fixture ids count from 1: episode index 1 is e2, and result index
    // 6 is hit7. Playing the programme itself uses its own itemId instead of an episode's.
    const Row rows[] = {
        {"episode 2", [&] { card->clickAnthology(1); }, "熊猫-g1-e2"},
        {"play now", [&] { card->clickPlayNow(); }, "熊猫-first"},
        {"result video", [&] { vm.grid()->clickRelationPlay(6); }, "hit7"},
        {"guess you like", [&] { vm.grid()->clickLikePlay(0); }, "like1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        routes.bodies.clear();
        row.tap();
        ASSERT_EQ(routes.bodies.size(), 1);
        EXPECT_EQ(routes.bodies[0], (QVariantMap{{"videoId", row.videoId}}));
    }
    routes.bodies.clear();
    // Both indexes are one past the end, with 6 episodes and 4 recommendations, and must post
    // nothing.
    card->clickAnthology(6);
    vm.grid()->clickLikePlay(4);
    EXPECT_TRUE(routes.bodies.isEmpty());
}

// The page on a content navigator: cards and cells drawn, "展开" shows every
// episode, the field searches again, the back arrow shows the top bar and
// leaves the page.
TEST_F(SearchTest, PageDrawsTheCardAndHandlesItsControls)
{
    server.setReply(kSearchPath, {200, searchReply(model(Json::array({program("熊猫乐乐", {25})}), 2))});
    MessageLog goBack(messages::kDesktopPartGoBack);
    // The navigator needs a registered route to push, so it gets a small page of its own. The page
    // under test is created separately below and meets this navigator only through back().
    QURORoutes::instance().registerRoutesWithMap({{"/search", RoutePage{QUrl("qrc:/search-stand-in.qml")}}});
    Navigator navigator;
    navigator.setContentNavigator(true);
    navigator.push(QStringLiteral("/search"));
    ASSERT_EQ(navigator.depth(), 2);

    QQuickWindow window;
    window.resize(1000, 800);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Search/QUROSearchPage.qml"));
    // The unique_ptr owns the page, as setParentItem sets only the visual parent. Being declared
    // after the window and the engine, it is destroyed before them.
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"pageArguments", QVariantMap{{"searchText", "熊猫"}}}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setParentItem(window.contentItem());
    page->setSize(QSizeF(1000, 800));
    window.show();

    auto *vm = page->findChild<QUROSearchViewModel *>("searchViewModel");
    WAIT_EQ(vm->hasResult(), true);
    EXPECT_EQ(sentContent(server.requestsTo(kSearchPath).front()), "熊猫");
    QQuickItem *name = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto names = itemsNamed(page.get(), "programName");
        return (name = names.isEmpty() ? nullptr : names.first()) != nullptr;
    }));
    EXPECT_EQ(name->property("text").toString(), "熊猫乐乐");
    auto cells = [&] { return itemsNamed(page.get(), "episodeCell").size(); };
    // Of the 20 cells for 25 episodes, the last is the expand cell, which leaves 19 episode cells;
    // after the click all 25 are drawn.
    WAIT_EQ(cells(), 19);
    const auto expandCells = itemsNamed(page.get(), "expandCell");
    ASSERT_EQ(expandCells.size(), 1);
    QQuickItem *expand = expandCells.first();
    const QPointF centre = expand->mapToScene(QPointF(expand->width() / 2, expand->height() / 2));
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre.toPoint());
    WAIT_EQ(cells(), 25);
    EXPECT_TRUE(itemsNamed(page.get(), "expandCell").isEmpty());

    const auto fields = itemsNamed(page.get(), "searchField");
    ASSERT_EQ(fields.size(), 1);
    QQuickItem *field = fields.first();
    field->setProperty("text", "乐乐");
    // Emits the field's signal directly, so the test needs no keyboard focus.
    QMetaObject::invokeMethod(field, "accepted");
    WAIT_EQ(searches(), 2u);
    EXPECT_EQ(sentContent(server.requestsTo(kSearchPath)[1]), "乐乐");

    vm->back(&navigator);
    EXPECT_EQ(goBack.bodies.size(), 1);
    // Pushing made the depth 2, so 1 means that exactly the search page was left.
    EXPECT_EQ(navigator.depth(), 1);
}

// A search that finds nothing says so on the page; the next search that
// finds something takes the words away. "猜你喜欢" stays in both.
TEST_F(SearchTest, PageSaysWhenNothingWasFound)
{
    // The words appear only when both programmes and videos are missing: two videos or one
    // programme alone suppress them. The last row fails again, to check that they return with the
    // new search text.
    const struct
    {
        const char *text;
        Json reply;
        const char *said;
    } rows[] = {
        {"没有的", model(Json::array(), 0), "没有找到与“没有的”相关的内容"},
        {"只有视频", model(Json::array(), 2), ""},
        {"熊猫", model(Json::array({program("熊猫", {3})}), 0), ""},
        {"又没有", model(Json::array(), 0), "没有找到与“又没有”相关的内容"},
    };
    QQuickWindow window;
    window.resize(1000, 800);
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl("qrc:/qt-project.org/imports/Zurma/Search/QUROSearchPage.qml"));
    // Set before the page is created, because the page starts its first search from its arguments.
    server.setReply(kSearchPath, {200, searchReply(rows[0].reply)});
    std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(
        component.createWithInitialProperties({{"pageArguments", QVariantMap{{"searchText", rows[0].text}}}})));
    ASSERT_TRUE(page) << component.errorString().toStdString();
    page->setParentItem(window.contentItem());
    page->setSize(QSizeF(1000, 800));
    window.show();
    auto *vm = page->findChild<QUROSearchViewModel *>("searchViewModel");
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].text);
        // The page itself made the search for row 0, so the loop searches only from row 1 on,
        // which keeps the request count at i + 1.
        if (i > 0) {
            server.setReply(kSearchPath, {200, searchReply(rows[i].reply)});
            vm->excuteSearch(QString::fromUtf8(rows[i].text));
        }
        WAIT_EQ(searches(), i + 1);
        WAIT_EQ(vm->noMatchText(), QString::fromUtf8(rows[i].said));
        const auto said = itemsNamed(page.get(), "searchNoMatch", true);
        // The item must be absent, not merely blank, when there is nothing to say.
        EXPECT_EQ(said.isEmpty(), QString::fromUtf8(rows[i].said).isEmpty());
        if (!said.isEmpty()) {
            EXPECT_EQ(said.first()->property("text").toString(), QString::fromUtf8(rows[i].said));
        }
        EXPECT_NE(visibleText(page.get(), QStringLiteral("猜你喜欢")), nullptr);
    }
}
