#include "ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "core/Json.h"
#include "core/LoadingOverlay.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoViewModel.h"
#include "shell/OverlayCenter.h"
#include "shell/VipBuyFlow.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

using FlowReply = ScriptedHttpServer::Reply;
const std::string kFlowMemberPath = "/mes/queryMesUserInfo";

Json flowFixture(const char *name)
{
    QFile file(QStringLiteral(NETWORK_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    const QByteArray bytes = file.readAll();
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

std::string flowMemberReply(int isVip)
{
    Json envelope = flowFixture("mes_user_info.json");
    envelope["body"]["isVip"] = isVip;
    return envelope.dump();
}

class VipBuyFlowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_FALSE(flowFixture("mes_user_info.json").is_discarded());
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        Config::mutableInstance().h5WebBaseUrl = QStringLiteral("http://h5.test/h5/");
        QURODioNetWorkRequest::instance()->setTimeout(std::chrono::milliseconds(2000));
        server.setReply("/mes/queryMesVipInfo", FlowReply{200, flowFixture("vip_info.json").dump()});
        server.setReply("/urm/purchaseTicket",
                        FlowReply{200, R"({"msgCd":"00000","msgInfo":"成功","body":{"ticket":"t+1","expiresIn":300}})"});
        // Signed out, whatever an earlier program stored.
        session->excuteExitAndUpdate();
        runEventsFor(50);
        flow->setUrlOpener([this](const QUrl &url) {
            opened << url;
            return opens;
        });
    }

    void signIn(const QString &token)
    {
        session->applyHostUpdate(token, QStringLiteral("豆豆"), QStringLiteral("u1"), std::nullopt, false);
    }

    ScriptedHttpServer server;
    VipBuyFlow *flow = VipBuyFlow::instance();
    QUROUserInfoViewModel *session = QUROUserInfoViewModel::shareInstance();
    QList<QUrl> opened;
    bool opens = true;
};

} // namespace

// "开通会员" asks the service for a one-time ticket and hands the purchase
// page, with the ticket and never the token, to the browser and shows the
// sheet; "取消支付" closes it without asking the service anything more.
TEST_F(VipBuyFlowTest, OpensThePurchasePageAndTheSheet)
{
    signIn(QStringLiteral("tok+1"));
    flow->openVip();
    EXPECT_TRUE(flow->sheetVisible());
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1; }));
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded), "http://h5.test/h5/app/PcBuyVip/#/index?ticket=t%2B1");
    EXPECT_FALSE(opened[0].toString().contains(QStringLiteral("tok")));
    ASSERT_EQ(server.requestsTo("/urm/purchaseTicket").size(), 1u);
    EXPECT_EQ(server.requestsTo("/urm/purchaseTicket")[0].header("token"), "tok+1");
    EXPECT_TRUE(flow->sheetVisible());
    EXPECT_TRUE(flow->message().isEmpty());

    flow->cancel();
    EXPECT_FALSE(flow->sheetVisible());
    runEventsFor(100);
    EXPECT_TRUE(server.requestsTo(kFlowMemberPath).empty());
}

// Signed out there is no page to buy on: the sign-in dialog instead. A
// browser that does not take the page leaves the sheet with the reason.
TEST_F(VipBuyFlowTest, SignedOutOrNoBrowser)
{
    flow->openVip();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(flow->sheetVisible());
    EXPECT_TRUE(OverlayCenter::instance()->signInOpen());

    signIn(QStringLiteral("tok"));
    opens = false;
    flow->openVip();
    ASSERT_TRUE(waitFor([&] { return opened.size() == 1 && !flow->message().isEmpty(); }));
    EXPECT_TRUE(flow->sheetVisible());
    EXPECT_EQ(flow->message(), "无法打开浏览器，请稍后再试");

    // No ticket, no page: the sheet says why.
    server.setReply("/urm/purchaseTicket", FlowReply{200, R"({"msgCd":"URM00401","msgInfo":"请先登录","body":null})"});
    flow->cancel();
    flow->openVip();
    ASSERT_TRUE(waitFor([&] { return !flow->message().isEmpty(); }));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(flow->sheetVisible());
    EXPECT_EQ(flow->message(), "无法打开购买页面，请稍后再试");
}

// "支付成功" asks for the member record again. Only a record that says VIP
// closes the sheet and makes the session VIP; anything else keeps the user
// where they were, with a reason, and the sheet open to try again.
TEST_F(VipBuyFlowTest, ConfirmationAsksTheServiceAgain)
{
    struct Row
    {
        const char *name;
        FlowReply reply;
        bool vip;
        const char *message;
    };
    const Row rows[] = {
        {"VIP now", FlowReply{200, flowMemberReply(1)}, true, ""},
        {"not paid yet", FlowReply{200, flowMemberReply(0)}, false, "暂未查到会员开通记录，请完成支付后再点击“支付成功”"},
        {"server down", FlowReply{503, "{}"}, false, "网络连接失败，未能查询会员状态，请稍后再试"},
        {"unreadable record", FlowReply{200, R"({"msgCd":"MES00000","body":{"isVip":"yes"}})"}, false,
         "会员状态查询失败，请稍后再试"},
        {"envelope failure", FlowReply{200, R"({"msgCd":"MES10001","msgInfo":"用户不存在"})"}, false,
         "会员状态查询失败，请稍后再试"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        session->excuteExitAndUpdate();
        runEventsFor(50);
        signIn(QStringLiteral("tok-") + QString::fromUtf8(row.name).left(3));
        server.setReply(kFlowMemberPath, row.reply);
        const size_t asked = server.requestsTo(kFlowMemberPath).size();
        QSignalSpy confirmed(flow, &VipBuyFlow::vipConfirmed);
        QSignalSpy sessionChanged(session, &QUROUserInfoViewModel::sessionChanged);

        flow->openVip();
        flow->confirmPaid();
        EXPECT_TRUE(flow->checking());
        flow->confirmPaid(); // a second click while asking sends nothing more
        ASSERT_TRUE(waitFor([&] { return !flow->checking(); }, 5000));
        ASSERT_EQ(server.requestsTo(kFlowMemberPath).size(), asked + 1);
        EXPECT_EQ(server.requestsTo(kFlowMemberPath).back().header("token"), session->token().toStdString());

        EXPECT_EQ(session->isVip(), row.vip);
        EXPECT_EQ(flow->sheetVisible(), !row.vip);
        EXPECT_EQ(flow->message(), QString::fromUtf8(row.message));
        EXPECT_EQ(confirmed.size(), row.vip ? 1 : 0);
        if (row.vip) {
            // Every screen bound to the session hears of it.
            EXPECT_TRUE(waitFor([&] { return sessionChanged.size() > 0; }, 3000));
            EXPECT_EQ(LoadingOverlay::instance()->toastText(), "会员开通成功");
        }
        flow->cancel();
    }
}

// An answer that arrives after the sheet was cancelled changes nothing in
// the flow.
TEST_F(VipBuyFlowTest, LateAnswerAfterCancelIsDropped)
{
    signIn(QStringLiteral("tok"));
    server.setReply(kFlowMemberPath, FlowReply{200, flowMemberReply(0), std::chrono::milliseconds(300)});
    flow->openVip();
    flow->confirmPaid();
    flow->cancel();
    runEventsFor(600);
    EXPECT_FALSE(flow->sheetVisible());
    EXPECT_FALSE(flow->checking());
    EXPECT_TRUE(flow->message().isEmpty());
}
