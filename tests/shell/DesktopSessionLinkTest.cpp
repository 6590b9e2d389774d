/*
 * Runs a DesktopSessionLink between a real session object and a simulated host, with member data
 * served by a scripted HTTP server. Tokens flow in through updateToken, which stores the token and
 * triggers a member refresh; the resulting user state flows back out and is collected in told.
 * Both directions use the same desktop channel name over one pair of messengers. The calls are
 * asynchronous, so the tests pump events before they count messages or requests.
 */
#include "ScriptedHttpServer.h"
#include "support/EncodableBuilders.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "network/FileCredentialStore.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/DesktopSessionLink.h"
#include "shell/OverlayCenter.h"

#include "BinaryMessenger.h"
#include "MethodChannel.h"
#include "StandardMethodCodec.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using encodable::map;
using encodable::text;

// isVip is 1 here, so a refresh that succeeds turns a non-VIP session into a VIP one. The second
// test uses that to provoke a further state change.
const char kMemberVip[] = R"({"msgCd":"00000","msgInfo":"","body":{"userId":"u2","mesLevName":"","nextMesLevName":"",)"
                          R"("babyName":"乐乐","userIcon":"http://img.local/lele.png","zurId":"Z2","levIcon":"",)"
                          R"("mesLev":1,"mesExp":0,"levMaxExp":0,"expDiffer":0,"mesBeans":0,"fansNumber":0,)"
                          R"("followNumber":0,"likesNumber":0,"getLisksNumber":0,"isVip":1,"commentCount":0,)"
                          R"("newFansCount":0,"newLikeCount":0,"newMessageCount":0,"actWorksCount":0,"totalNewCount":0,)"
                          R"("waitPayCount":0,"waitDeliverCount":0,"waitTakeCount":0,"waitCommentCount":0,"shopFollow":0,)"
                          R"("goodsCollect":0,"coupons":0,"browseHistory":0,"payment":0,"shipment":0,"androidBal":0,)"
                          R"("receveGoods":0,"appleBal":0,"evaluate":0,"refund":0,"balance":0}})";

// App's end and the host's end of one messenger; the host end records what
// App tells it on the desktop channel.
class DesktopSessionLinkTest : public ::testing::Test
{
protected:
    // The server address and replies are set before the session exists, and the host's handler
    // before the link is attached. The link reports the state at attach, and that first message
    // would be missed if the handler came later.
    void SetUp() override
    {
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        server.setReply("/mes/queryMesUserInfo", ScriptedHttpServer::Reply{200, kMemberVip});
        server.setReply("/mes/queryMesVipInfo", ScriptedHttpServer::Reply{200, "{}"});
        // Each test gets its own session, with credentials in a temporary directory, so no token
        // carries over from one test to the next.
        session = std::make_unique<QUROUserInfoViewModel>(
            std::make_shared<FileCredentialStore>(dir.filePath(QStringLiteral("credentials.json"))));
        // The request object is shared by the whole process while this lambda captures the
        // fixture. TearDown has to clear it, or later requests would call into a destroyed object.
        QURODioNetWorkRequest::instance()->setTokenSource([this] { return session->token(); });
        BinaryMessenger::connectPair(&host, &app);
        hostChannel.setMethodCallHandler([this](const MethodCall &call, std::unique_ptr<MethodResult> result) {
            told.push_back(call);
            result->success();
        });
        link = std::make_unique<DesktopSessionLink>(session.get());
        link->attach(&app);
        runEventsFor(100);
    }
    void TearDown() override { QURODioNetWorkRequest::instance()->setTokenSource({}); }

    // What App answers the host: 0 success, 1 error, empty: not implemented.
    EncodableBytes send(const char *method, const EncodableValue &arguments)
    {
        // The optional keeps a missing answer apart from an empty one, which means not
        // implemented. If nothing arrives, the returned 0xff matches none of the expected answers,
        // so a timeout fails the row instead of passing as not implemented.
        std::optional<EncodableBytes> answer;
        host.send(OverlayCenter::kDesktopChannel,
                  StandardMethodCodec::instance().encodeMethodCall({method, arguments}),
                  [&](const EncodableBytes &bytes) { answer = bytes; });
        waitFor([&] { return answer.has_value(); });
        return answer.value_or(EncodableBytes{0xff});
    }

    // Members are destroyed in reverse order, so the link goes before the messengers and the
    // session it was given pointers to, and the session goes before the temporary directory with
    // its credentials.
    QTemporaryDir dir;
    ScriptedHttpServer server;
    std::unique_ptr<QUROUserInfoViewModel> session;
    BinaryMessenger host;
    BinaryMessenger app;
    MethodChannel hostChannel{&host, OverlayCenter::kDesktopChannel};
    std::vector<MethodCall> told;
    std::unique_ptr<DesktopSessionLink> link;
};

// From the host App takes "updateToken" only, and only well-formed: a token
// that is not printable text, or arguments that are not a map, change
// nothing; the host's own methods are not served by App.
TEST_F(DesktopSessionLinkTest, TakesOnlyAWellFormedUpdateToken)
{
    struct Row
    {
        const char *name;
        const char *method;
        EncodableValue arguments;
        int answer; // 0 success, 1 error, -1 not implemented
        QString token;
    };
    // The rows share one session and run in order. The refused ones come first and must leave the
    // token empty; the last row sends no token and expects the one stored by the row before it.
    const Row rows[] = {
        {"token not text", "updateToken", map({{"token", EncodableValue(42)}}), 1, ""},
        {"token with a line break", "updateToken", map({{"token", "tk\r\nX-Evil: 1"}}), 1, ""},
        {"token too long", "updateToken", map({{"token", text(std::string(600, 'a').c_str())}}), 1, ""},
        {"arguments not a map", "updateToken", EncodableValue(EncodableList{text("tk-A")}), 1, ""},
        {"the host's method", "openNewWindow", map({{"token", "tk-A"}, {"resId", "p-1"}}), -1, ""},
        {"another unknown method", "pushreplacement", map({{"token", "tk-A"}}), -1, ""},
        {"a new token", "updateToken", map({{"token", "tk-HOST-1"}}), 0, "tk-HOST-1"},
        {"no token: the current session", "updateToken", map({}), 0, "tk-HOST-1"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const EncodableBytes answer = send(row.method, row.arguments);
        // The first byte of an encoded reply is the result: 0 for success, 1 for an error. An
        // empty answer has no first byte, so it is tested before front() is used.
        if (row.answer < 0)
            EXPECT_TRUE(answer.empty());
        else
            EXPECT_EQ(answer.empty() ? -1 : int(answer.front()), row.answer);
        EXPECT_EQ(session->token(), row.token);
    }
    // Two rows are accepted, so two refreshes are expected. The extra 100 ms after the wait gives
    // an unwanted third request time to show up before the count is checked.
    waitFor([&] { return server.requestsTo("/mes/queryMesUserInfo").size() >= 2; });
    runEventsFor(100);
    const auto member = server.requestsTo("/mes/queryMesUserInfo");
    ASSERT_EQ(member.size(), 2u) << "one refresh per accepted updateToken";
    EXPECT_EQ(member[0].header("token"), "tk-HOST-1");
    EXPECT_EQ(member[1].header("token"), "tk-HOST-1");
}

// App tells the host the token and VIP state whenever either changes, once.
TEST_F(DesktopSessionLinkTest, TellsTheHostOfEachNewUserState)
{
    ASSERT_EQ(told.size(), 1u) << "the state at attach";
    EXPECT_EQ(told[0].method, DesktopSessionLink::kUpdateUserState);
    EXPECT_EQ(told[0].arguments, map({{"token", ""}, {"isVip", false}}));

    // One update produces two messages: first the new token with isVip still false, then, once the
    // member reply has been applied, the same token with isVip true. With the message from attach
    // that makes three.
    send("updateToken", map({{"token", "tk-HOST-2"}}));
    ASSERT_TRUE(waitFor([&] { return session->isVip(); }));
    runEventsFor(100);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[1].arguments, map({{"token", "tk-HOST-2"}, {"isVip", false}}));
    EXPECT_EQ(told[2].arguments, map({{"token", "tk-HOST-2"}, {"isVip", true}}));

    // Listeners are notified although nothing changed, so the link has to compare with what it
    // last sent and not simply forward each notification.
    session->notifyListeners();
    runEventsFor(100);
    EXPECT_EQ(told.size(), 3u) << "an unchanged state is not sent again";
}

} // namespace
