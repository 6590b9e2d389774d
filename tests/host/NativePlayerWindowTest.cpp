/*
 * Tests the native player from the channel call that opens its window down to the lists, streams,
 * VIP state and pictures it loads. ScriptedService takes the place of the network: it records each
 * request and answers from a function on a later turn of the event loop, so tests wait for a
 * condition or let events run before they check. The channel and the user session are
 * process-wide, so the tests that change them put them back at the end. Only the picture test uses
 * HTTP servers, because it checks the network manager of the window's QML engine.
 */
#include "support/EncodableBuilders.h"
#include "support/ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include "ChannelArguments.h"
#include "BinaryMessenger.h"
#include "Engine.h"
#include "MethodChannel.h"
#include "MethodCall.h"
#include "MethodResult.h"
#include "PlayerViewState.h"
#include "PreviewGate.h"
#include "QURODDesktopPlayerViewItem.h"
#include "QUROUserInfoManager.h"
#include "QUROVantrelMethodChannel.h"
#include "VideoPlayController.h"
#include "VipPurchaseFlow.h"
#include "netlimits/BoundedNetworkAccessManager.h"
#include "netlimits/ImageCacheFactory.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using encodable::map;

// Wraps a body in the envelope of a successful answer. The failure test sends the same envelope
// with another msgCd.
QVariantMap ok(const QVariant &body)
{
    return {{"msgCd", "00000"}, {"msgInfo", "成功"}, {"body", body}};
}

// The stream id is built from the episode id ("p-1-e01" gives "aly-p-1-e01"), and programmeAnswer
// matches on it. Every episode is a "VIPVIDEO", so a user without VIP gets the hint.
QVariantMap episode(const QString &id, const QString &category = "OFFICIAL")
{
    return {{"id", id}, {"alyId", "aly-" + id}, {"title", id}, {"bundleId", "p-1"}, {"year", "2023"},
            {"cateGory", category}, {"videoType", "VIPVIDEO"}};
}

// Answers the window's requests from a table, a turn of the event loop
// later, and keeps what was asked.
struct ScriptedService
{
    // One recorded request, kept in the order of asking.
    struct Asked
    {
        QString path;
        QVariantMap params;
    };
    QList<Asked> asked;
    // An empty map means that the connection failed. With no function set, every request fails
    // that way.
    std::function<QVariantMap(const QString &path, const QVariantMap &params)> answer;

    // The returned function holds this, so the service must outlive every request made through it.
    QURODDesktopPlayerViewItem::Requester requester()
    {
        return [this](const QString &path, const QVariantMap &params, QObject *context,
                      QURODDesktopPlayerViewItem::Success success, QURODDesktopPlayerViewItem::Failure failure) {
            asked.append({path, params});
            // Worked out when the request is made. Changing "answer" later does not alter replies
            // that are already on their way.
            const QVariantMap reply = answer ? answer(path, params) : QVariantMap();
            // The timer is tied to context: if that object is destroyed first, neither callback
            // runs.
            QTimer::singleShot(0, context, [reply, success, failure] {
                if (reply.isEmpty())
                    failure(QStringLiteral("connection refused"));
                else
                    success(reply);
            });
        };
    }
    QList<Asked> to(const QString &path) const
    {
        QList<Asked> out;
        for (const Asked &a : asked)
            if (a.path == path)
                out.append(a);
        return out;
    }
};

// One programme: detail p-1-e02, two episodes, one bonus clip, comments;
// episode e01's streams do not parse.
QVariantMap programmeAnswer(const QString &path, const QVariantMap &params)
{
    if (path == "/common/queryResItemDetail/v2") {
        QVariantMap detail = episode("p-1-e02");
        detail.insert("programTitle", "小熊");
        return ok(detail);
    }
    // Bonus clips and episodes share one path and differ only in "cateGory", so the narrower case
    // has to come first. The stream addresses below are ordered the same way.
    if (path == "/common/queryResItems" && params.value("cateGory") == "EASTER_EGG")
        return ok(QVariantMap{{"resItems", QVariantList{episode("p-1-x01", "EASTER_EGG")}}});
    if (path == "/common/queryResItems")
        return ok(QVariantMap{{"resItems", QVariantList{episode("p-1-e01"), episode("p-1-e02")}}});
    if (path == "/act/ActItemBarrageController/getBarrageList")
        return ok(QVariantList{QVariantMap{{"content", "好看"}, {"stime", 1}}});
    if (path == "/aly/getPlayAddressList" && params.value("videoId") == "aly-p-1-e01")
        return ok(QVariantMap{{"playInfo", "not a list"}});
    if (path == "/aly/getPlayAddressList")
        return ok(QVariantMap{{"playInfo", QVariantList{QVariantMap{{"definition", "SD"}, {"playURL", "http://x/sd.mp4"}},
                                                        QVariantMap{{"definition", "HD"}, {"playURL", "http://x/hd.mp4"}}}}});
    // An unknown path gives an empty map, which the service reports as a failed connection.
    return {};
}

} // namespace

// The desktop channel: "openNewWindow" with a map configures and shows the
// one player window, again and again; without a map nothing happens;
// "openH5" opens only a "body"."url"; anything else is not handled.
TEST(NativePlayerChannel, MethodCasesAndTheOneWindow)
{
    QQuickWindow main;
    Engine engine(&main);
    VideoPlayController controller(3);
    ScriptedService service;
    // Every request succeeds with an empty body, since this test looks at what is asked and not at
    // what is shown.
    service.answer = [](const QString &, const QVariantMap &) { return ok(QVariant()); };
    controller.playViewItem()->setRequester(service.requester());
    auto *channel = QUROVantrelMethodChannel::instance();
    channel->attach(engine.hostMessenger(), &controller);
    QList<QUrl> opened;
    channel->setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    auto call = [&](const char *method, const EncodableValue &arguments) {
        // Starts with a byte that none of the checks expect. A first byte of 0 then means handled,
        // an empty answer means not implemented, and 0xff would mean that no answer was given. The
        // result must be answered before handle() returns, because answer is read right after.
        EncodableBytes answer{0xff};
        channel->handle({method, arguments}, std::make_unique<MethodResult>([&](const EncodableBytes &bytes) { answer = bytes; }));
        return answer;
    };

    // Arguments that are not a map still get a success answer, but no window is created and
    // nothing is requested.
    EXPECT_EQ(call("openNewWindow", EncodableValue()).front(), 0);
    EXPECT_EQ(call("openNewWindow", EncodableValue(EncodableList{EncodableValue("resId")})).front(), 0);
    EXPECT_EQ(controller.window(), nullptr);
    EXPECT_TRUE(service.asked.isEmpty());

    // The map is split up: token and isVip go to the user session, while resId stays with the
    // window and becomes the request parameter.
    call("openNewWindow", map({{"token", "t-1"}, {"isVip", true}, {"resId", "p-1-e02"}}));
    QQuickWindow *window = controller.window();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(QUROUserInfoManager::instance()->token(), "t-1");
    EXPECT_TRUE(QUROUserInfoManager::instance()->isVip());
    EXPECT_EQ(controller.datas().value("resId"), "p-1-e02");
    // Opening a programme sends two requests without waiting for an answer in between: its detail
    // and its comments.
    ASSERT_TRUE(waitFor([&] { return service.asked.size() >= 2; }));
    const auto detail = service.to("/common/queryResItemDetail/v2");
    ASSERT_EQ(detail.size(), 1);
    EXPECT_EQ(detail[0].params, QVariantMap({{"resId", "p-1-e02"}})) << "token and VIP flag stay out of the body";
    ASSERT_EQ(service.to("/act/ActItemBarrageController/getBarrageList").size(), 1);
    EXPECT_EQ(service.to("/act/ActItemBarrageController/getBarrageList")[0].params.value("resItemId"), "p-1-e02");

    // Again, for a course: the same window, the new data.
    service.asked.clear();
    call("openNewWindow", map({{"isVip", false}, {"knowledgeId", "kn1001"}}));
    EXPECT_EQ(controller.window(), window);
    EXPECT_EQ(QUROUserInfoManager::instance()->token(), "t-1") << "absent keys leave the session as it was";
    EXPECT_FALSE(QUROUserInfoManager::instance()->isVip());
    // The new data replaces the old map as a whole. A resId left over from the first call would
    // mix a programme into the course.
    EXPECT_FALSE(controller.datas().contains("resId"));
    ASSERT_TRUE(waitFor([&] { return !service.asked.isEmpty(); }));
    EXPECT_EQ(service.asked[0].path, "/mer/getKnowledgeDetails/v1");
    EXPECT_EQ(service.asked[0].params, QVariantMap({{"knowledgeId", "kn1001"}}));

    // Closing pauses and keeps the window for the next call.
    window->close();
    EXPECT_FALSE(controller.isPlaying());
    call("openNewWindow", map({{"resId", "p-1-e01"}}));
    EXPECT_EQ(controller.window(), window);
    EXPECT_TRUE(window->isVisible());

    // A "url" at the top level is answered as handled but opens nothing; it must sit inside
    // "body".
    EXPECT_EQ(call("openH5", map({{"url", "https://h5.test/a"}})).front(), 0);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(call("openH5", map({{"body", map({{"url", "https://h5.test/a"}})}})).front(), 0);
    EXPECT_EQ(opened, QList<QUrl>({QUrl("https://h5.test/a")}));
    EXPECT_TRUE(call("closeAll", map({})).empty()) << "not implemented";

    // The arguments are meant for the log, so the token's value must not appear in their text.
    EXPECT_FALSE(channelarguments::logText(map({{"token", "t-1"}, {"resId", "p-1"}})).contains("t-1"));
    // The shared channel outlives this test, so it is attached again without the controller, and
    // the opener that refers to the local list is dropped.
    channel->attach(engine.hostMessenger());
    channel->setUrlOpener({});
    window->close();
}

// The application keeps the open window in step ("updateUserState"): a VIP
// gained hides the hint at once, without reopening; arguments of the wrong
// type change nothing. "updateToken" tells the application which token the
// window holds.
TEST(NativePlayerChannel, UserStateFromTheApplicationReachesTheOpenWindow)
{
    QQuickWindow main;
    Engine engine(&main);
    VideoPlayController controller(3);
    ScriptedService service;
    service.answer = programmeAnswer;
    controller.playViewItem()->setRequester(service.requester());
    auto *channel = QUROVantrelMethodChannel::instance();
    channel->attach(engine.hostMessenger(), &controller);
    auto call = [&](const char *method, const EncodableValue &arguments) {
        EncodableBytes answer{0xff};
        channel->handle({method, arguments}, std::make_unique<MethodResult>([&](const EncodableBytes &bytes) { answer = bytes; }));
        return answer;
    };
    auto *user = QUROUserInfoManager::instance();

    call("openNewWindow", map({{"token", "t-1"}, {"isVip", false}, {"resId", "p-1-e02"}}));
    // playerState() can still be null at first, so it is checked before the hint is read. The hint
    // needs the detail's videoType, which arrives with the answer.
    ASSERT_TRUE(waitFor([&] { return controller.playerState() && controller.playerState()->vipHintVisible(); }));

    struct Row
    {
        const char *name;
        EncodableValue arguments;
        QString token;
        bool vip;
    };
    // The rows run in order on one session, each starting from what the row before left. An empty
    // token is a real value and signs the user out, unlike a token of the wrong type, which is
    // ignored.
    const Row rows[] = {
        {"wrong types", map({{"token", EncodableValue(7)}, {"isVip", "yes"}}), "t-1", false},
        {"not a map", EncodableValue(EncodableList{EncodableValue(true)}), "t-1", false},
        {"VIP gained", map({{"token", "t-2"}, {"isVip", true}}), "t-2", true},
        {"signed out", map({{"token", ""}, {"isVip", false}}), "", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(call("updateUserState", row.arguments).front(), 0);
        EXPECT_EQ(user->token(), row.token);
        EXPECT_EQ(user->isVip(), row.vip);
        // The open episode stays a VIP video throughout, so the hint must be the exact opposite of
        // the VIP flag.
        EXPECT_EQ(controller.playerState()->vipHintVisible(), !row.vip);
    }

    // "updateToken" carries the window's token to the application's end.
    std::vector<MethodCall> toApp;
    // Listens on the application's side under the same channel name, so it receives what the
    // window's side sends.
    MethodChannel appEnd(engine.appMessenger(), QUROVantrelMethodChannel::kChannelName);
    appEnd.setMethodCallHandler([&](const MethodCall &c, std::unique_ptr<MethodResult> result) {
        toApp.push_back(c);
        result->success();
    });
    user->setToken("t-3");
    channel->sendUpdateToken();
    ASSERT_TRUE(waitFor([&] { return !toApp.empty(); }));
    EXPECT_EQ(toApp[0].method, "updateToken");
    EXPECT_EQ(toApp[0].arguments, map({{"token", "t-3"}}));

    // The handler writes to the local toApp, so it is removed before the test ends.
    appEnd.setMethodCallHandler({});
    channel->attach(engine.hostMessenger());
    controller.window()->close();
    // The session is shared by the whole process; a token or VIP flag left here would reach later
    // tests.
    user->setToken({});
    user->setIsVip(false);
}

// The hint depends only on the user and the video type, so it shows from the start. The pause also
// needs a position strictly past the limit: 180.0 still plays, 180.5 pauses. An empty or other
// video type is not limited at all.
TEST(NativePlayerGate, VipEpisodesPauseOnlyUsersWithoutVipPastTheLimit)
{
    struct Row
    {
        bool vip;
        const char *videoType;
        double position;
        bool hint;
        bool pause;
    } rows[] = {
        {false, "VIPVIDEO", 179.9, true, false},
        {false, "VIPVIDEO", 180.0, true, false},
        {false, "VIPVIDEO", 180.5, true, true},
        {true, "VIPVIDEO", 5000, false, false},
        {false, "COMMON", 5000, false, false},
        {false, "", 5000, false, false},
    };
    const PreviewGate gate;
    EXPECT_EQ(gate.limitSeconds(), 180);
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.videoType) + (row.vip ? " vip " : " ") + std::to_string(row.position));
        EXPECT_EQ(PreviewGate::showsHint(row.vip, row.videoType), row.hint);
        EXPECT_EQ(gate.mustPause(row.vip, row.videoType, row.position), row.pause);
    }
    // The limit can be set by the caller; with 2 seconds, 2.5 is already past it.
    EXPECT_TRUE(PreviewGate(2).mustPause(false, "VIPVIDEO", 2.5));
}

// The time is x / width * duration, rounded down: 499 / 500 * 6 = 5.988 gives 5. A release outside
// the bar is held to its ends, so -20 gives 0 and 900 gives the full 10. A zero width or duration
// gives 0, which avoids a division by zero.
TEST(NativePlayerProgress, ReleaseSeeksToWholeSeconds)
{
    struct Row
    {
        double x, width, duration;
        qint64 seconds;
    } rows[] = {
        {250, 500, 6, 3}, {499, 500, 6, 5}, {500, 500, 6, 6}, {-20, 500, 6, 0}, {900, 500, 10, 10}, {10, 0, 6, 0}, {10, 500, 0, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(PlayerViewState::seekSeconds(row.x, row.width, row.duration), row.seconds);
    }
    // Fractions are cut off, so 65.9 is shown as 65 seconds. The hours part shows up once there is
    // a full hour: 3725 = 3600 + 2 * 60 + 5.
    EXPECT_EQ(PlayerViewState::formatTime(65.9), "01:05");
    EXPECT_EQ(PlayerViewState::formatTime(3725), "01:02:05");
}

// A programme loads its detail and comments, then its episodes and bonus
// clips (side list: header, episodes, bonus clip, the detail's one marked);
// streams come per queued episode, and a list that does not parse counts as
// none. A new load drops the late answers of the old one.
TEST(NativePlayerData, ProgrammeListsStreamsAndLateAnswers)
{
    QURODDesktopPlayerViewItem item;
    ScriptedService service;
    service.answer = programmeAnswer;
    item.setRequester(service.requester());
    // Created before load(), so that the signal cannot be missed.
    QSignalSpy comments(&item, &QURODDesktopPlayerViewItem::barrageLoadFinished);
    item.load({{"resId", "p-1-e02"}, {"token", "secret"}});
    // Two episodes and one bonus clip are counted together.
    ASSERT_TRUE(waitFor([&] { return item.episodeCount() == 3; }));
    EXPECT_EQ(item.title(), "小熊");
    const auto lists = service.to("/common/queryResItems");
    ASSERT_EQ(lists.size(), 2);
    // Both values come from the detail answer, so these two lists can only be asked for after it
    // has arrived.
    for (const auto &asked : lists) {
        EXPECT_EQ(asked.params.value("bundleId"), "p-1");
        EXPECT_EQ(asked.params.value("year"), "2023");
    }
    EXPECT_EQ(lists[1].params.value("pageSize"), "3");
    PlayDetailListModel *side = item.sideList();
    // Row 0 is the header, rows 1 and 2 are the episodes and row 3 is the bonus clip. The detail
    // is "p-1-e02", the second episode, so the current row is 2.
    ASSERT_EQ(side->rowCount(), 4);
    EXPECT_EQ(side->data(side->index(0), PlayDetailListModel::KindRole), "header");
    EXPECT_EQ(side->data(side->index(0), PlayDetailListModel::TitleRole), "小熊");
    EXPECT_EQ(side->currentRow(), 2);
    EXPECT_EQ(side->data(side->index(3), PlayDetailListModel::DetailTextRole), "花絮");
    ASSERT_TRUE(waitFor([&] { return comments.size() == 1; }));
    ASSERT_EQ(item.barrageItems().size(), 1);
    EXPECT_EQ(item.barrageItems()[0].stime, 1);

    QSignalSpy ready(&item, &QURODDesktopPlayerViewItem::streamsReady);
    item.fetchStreams(0);
    // Answers need a later turn of the event loop, so right after the call all three requests, one
    // per queued entry, are still open.
    EXPECT_EQ(item.outstandingStreamRequests(), 3);
    ASSERT_TRUE(waitFor([&] { return ready.size() == 1; }));
    EXPECT_EQ(item.outstandingStreamRequests(), 0);
    // Entry 0 is "p-1-e01", whose playInfo is text instead of a list. It ends up empty, yet still
    // counts as answered, or streamsReady would not come.
    EXPECT_TRUE(item.streams(0).isEmpty()) << "unparsable list";
    ASSERT_EQ(item.streams(1).size(), 2);
    EXPECT_EQ(item.streams(1)[1].playURL, "http://x/hd.mp4");

    // Reloading at once: only the new programme's answers count.
    service.answer = [](const QString &path, const QVariantMap &params) {
        if (path == "/common/queryResItemDetail/v2" && params.value("resId") == "p-2")
            return ok(QVariantMap{{"id", "p-2"}, {"programTitle", "新的"}, {"bundleId", "p-2"}});
        return programmeAnswer(path, params);
    };
    // No events run between the two loads, so the answers to the first arrive when the second is
    // already the current one.
    item.load({{"resId", "p-1-e02"}});
    item.load({{"resId", "p-2"}});
    // Runs for a fixed time instead of waiting for the new title, so that a late answer has the
    // chance to overwrite it.
    runEventsFor(100);
    EXPECT_EQ(item.title(), "新的");
}

TEST(NativePlayerData, FailuresLeaveTheirPartEmpty)
{
    QURODDesktopPlayerViewItem item;
    ScriptedService service;
    // Two kinds of failure: the detail is answered with an error code, and everything else fails
    // as a connection.
    service.answer = [](const QString &path, const QVariantMap &) -> QVariantMap {
        if (path == "/common/queryResItemDetail/v2")
            return {{"msgCd", "VIDEO00404"}, {"msgInfo", "视频不存在"}, {"body", QVariant()}};
        return {};
    };
    item.setRequester(service.requester());
    item.load({});
    runEventsFor(100);
    EXPECT_TRUE(item.title().isEmpty());
    // Without a detail not even the header row is made.
    EXPECT_EQ(item.sideList()->rowCount(), 0);
    ASSERT_EQ(service.to("/act/ActItemBarrageController/getBarrageList").size(), 1);
    EXPECT_EQ(service.to("/act/ActItemBarrageController/getBarrageList")[0].params.value("resItemId"), "")
        << "a programme without resId still asks, with an empty id";
}

// "支付成功" asks for the member record again; its VIP flag replaces the
// session's and the application is told ("updateToken"). "取消支付" does nothing.
TEST(NativePlayerVip, PaymentConfirmedRefreshesTheVipState)
{
    VipPurchaseFlow flow;
    ScriptedService service;
    // The member record gives isVip as the number 1, which must count as true.
    service.answer = [](const QString &path, const QVariantMap &) {
        return path == "/urm/purchaseTicket" ? ok(QVariantMap{{"ticket", "t+1"}}) : ok(QVariantMap{{"isVip", 1}});
    };
    flow.setRequester(service.requester());
    QList<QUrl> opened;
    flow.setUrlOpener([&](const QUrl &url) {
        opened.append(url);
        return true;
    });
    int updates = 0;
    flow.setTokenUpdater([&] { ++updates; });
    // The base ends in a slash and the page path is added after it, so the address checked below
    // has a single slash there.
    flow.setH5BaseUrl("http://h5.test/h5/");
    QUROUserInfoManager::instance()->setToken("tok+1");
    QUROUserInfoManager::instance()->setIsVip(false);

    flow.openVip();
    EXPECT_TRUE(flow.sheetVisible());
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }));
    // The "+" of the ticket "t+1" must be sent as %2B, since a bare "+" is often read back as a
    // space.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), "http://h5.test/h5/app/PcBuyVip/#/index?ticket=t%2B1");
    ASSERT_EQ(service.asked.size(), 1);
    EXPECT_EQ(service.asked[0].path, "/urm/purchaseTicket");
    // Forgets the ticket request, so the check after cancel() sees only what cancelling itself
    // asks for.
    service.asked.clear();
    flow.cancel();
    EXPECT_FALSE(flow.sheetVisible());
    runEventsFor(50);
    EXPECT_TRUE(service.asked.isEmpty());

    QSignalSpy refreshed(&flow, &VipPurchaseFlow::vipRefreshed);
    flow.openVip();
    // Confirmed without waiting for the ticket, so its request may be on record too; the check
    // below therefore counts by path.
    flow.confirmPaid();
    ASSERT_TRUE(waitFor([&] { return refreshed.size() == 1; }));
    EXPECT_EQ(service.to("/mes/queryMesUserInfo").size(), 1);
    EXPECT_TRUE(QUROUserInfoManager::instance()->isVip());
    EXPECT_EQ(updates, 1);
    // Puts the shared session back, so later tests start signed out and without VIP.
    QUROUserInfoManager::instance()->setToken({});
    QUROUserInfoManager::instance()->setIsVip(false);
}

// The window's QML engine fetches pictures through the bounded factory: a
// picture past its size is stopped, a redirect to another origin (another
// loopback port) is not followed.
TEST(NativePlayerPictures, EngineFetchesAreBounded)
{
    // Set before the window and its engine exist, so files they keep in the standard folders stay
    // apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    VideoPlayController controller(3);
    ScriptedService service;
    service.answer = programmeAnswer;
    controller.playViewItem()->setRequester(service.requester());
    // Creates the window, and with it the QML engine whose network manager is tested here.
    controller.configure({{"resId", "p-1-e02"}});
    ASSERT_TRUE(controller.window());
    QQmlEngine *engine = qmlEngine(controller.window());
    ASSERT_TRUE(engine);
    QNetworkAccessManager *network = engine->networkAccessManager();

    // Two servers on different ports count as two origins. Both offer the same "/cover.png", so
    // the two redirects below differ only in where they lead.
    ScriptedHttpServer pictures;
    ScriptedHttpServer elsewhere;
    using Reply = ScriptedHttpServer::Reply;
    const std::map<std::string, std::string> octets{{"Content-Type", "application/octet-stream"}};
    elsewhere.setReply("/cover.png", Reply{200, "png", {}, false, octets});
    pictures.setReply("/cover.png", Reply{200, "png", {}, false, octets});
    // One byte over the limit, the smallest picture that has to be stopped.
    pictures.setReply("/huge.png", Reply{200, std::string(size_t(ImageCacheFactory::kMaximumPictureBytes) + 1, 'p'), {}, false, octets});
    pictures.setReply("/here.png", Reply{302, "", {}, false, {{"Location", pictures.baseUrl().toStdString() + "/cover.png"}}});
    pictures.setReply("/away.png", Reply{302, "", {}, false, {{"Location", elsewhere.baseUrl().toStdString() + "/cover.png"}}});
    struct Row
    {
        const char *path;
        bool delivered;
    };
    for (const Row row : {Row{"/cover.png", true}, Row{"/huge.png", false}, Row{"/here.png", true}, Row{"/away.png", false}}) {
        SCOPED_TRACE(row.path);
        QNetworkReply *reply = network->get(QNetworkRequest(QUrl(pictures.baseUrl() + row.path)));
        ASSERT_TRUE(waitFor([reply] { return reply->isFinished(); }, 10000));
        // All three are needed: a stopped or unfollowed reply need not report an error, but it
        // cannot both stay within the limit and hold the expected bytes.
        const bool delivered = reply->error() == QNetworkReply::NoError && !BoundedNetworkAccessManager::exceededLimit(reply)
                               && reply->readAll() == "png";
        EXPECT_EQ(delivered, row.delivered) << reply->errorString().toStdString();
        // The reply from get() belongs to the caller, so each one is deleted before the next
        // request.
        delete reply;
    }
    // Not using the foreign picture is not enough; the other server must not have been asked at
    // all.
    EXPECT_TRUE(elsewhere.requests().empty()) << "a picture request left its origin";
    controller.window()->close();
}
