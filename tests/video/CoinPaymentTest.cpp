#include "video/CoinPayment.h"
#include "video/EducationViewProxy.h"

#include "ParentalGuard.h"

#include "VideoService.h"
#include "support/NotifyCounts.h"

#include <QTemporaryDir>

namespace {

const QString kPin = QStringLiteral("246813");

// A guard of its own, in a folder of the test, while the test runs.
struct GuardWithPin
{
    GuardWithPin() { ParentalGuard::install(new ParentalGuard({folder.path(), {}, 60 * 1000})); }
    ~GuardWithPin() { ParentalGuard::install(nullptr); }
    QTemporaryDir folder;
};

// The coin payment of a lesson costing 30 coins, with the parent's PIN set.
class CoinPaymentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(ParentalGuard::instance().setPin({}, kPin), ParentalGuard::PinResult::Accepted);
        signInAs(QStringLiteral("tok"), false);
        QObject::connect(&payment, &CoinPayment::routeRequested, &payment, [this](const QString &route) { routes << route; });
    }
    void TearDown() override { signInAs(QString(), false); }

    void loadLesson(const Json &extra = Json::object())
    {
        Json lesson{{"knowledgeId", "KN1"}, {"needPay", 1}, {"merGoodsOfKnowledge", {{"salesPrice", 30}}}};
        lesson.update(extra);
        service.ok("/mer/getKnowledgeDetails/v1", lesson);
        service.ok("/mkt/queryVideoDetail/v1", Json{{"resItem", {{"id", "lv1"}}}});
        auto *proxy = new EducationViewProxy(&store);
        auto done = proxy->loadVideoInfo(QStringLiteral("KN1"));
        ASSERT_TRUE(waitFor([&] { return done.isFinished(); }));
        payment.setProxy(proxy);
    }

    GuardWithPin guard; // before the payment, whose PIN check follows it
    VideoService service;
    VideoDetailNotifier store;
    CoinPayment payment;
    QStringList routes;
};

} // namespace

// The dialog opens only for a signed-in user, a lesson still to be bought,
// and a balance the service answered.
TEST_F(CoinPaymentTest, OpensWithASessionALessonToBuyAndABalance)
{
    struct Row
    {
        const char *name;
        bool signedIn;
        Json lesson;
        bool balanceAnswered;
        bool shown;
        QStringList routes;
    };
    const Row rows[] = {
        {"signed out", false, Json::object(), true, false, {QStringLiteral("mine/tologin")}},
        {"already bought", true, Json{{"alreadyBuy", true}}, true, false, {}},
        {"balance not answered", true, Json::object(), false, false, {}},
        {"all there", true, Json::object(), true, true, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        routes.clear();
        payment.close();
        signInAs(row.signedIn ? QStringLiteral("tok") : QString(), false);
        loadLesson(row.lesson);
        if (row.balanceAnswered)
            service.ok("/acm/queryAc", Json{{"androidBal", 50}});
        else
            service.fail("/acm/queryAc", "ACM00001");
        const std::size_t asked = service.count("/acm/queryAc");
        payment.start();
        if (row.shown) {
            EXPECT_TRUE(waitFor([&] { return payment.visible(); }));
            EXPECT_EQ(payment.price(), 30);
            EXPECT_EQ(payment.balance(), 50);
        } else {
            runEventsFor(200);
            EXPECT_FALSE(payment.visible());
        }
        EXPECT_EQ(service.count("/acm/queryAc") > asked, row.signedIn && row.lesson.empty());
        EXPECT_EQ(routes, row.routes);
    }
}

// A refused order leaves the dialog as it was; a dialog opened again starts
// with an empty code and PIN while the wait for another code runs on.
TEST_F(CoinPaymentTest, ARefusedOrderKeepsTheDialogAndANewOneStartsEmpty)
{
    loadLesson();
    service.ok("/acm/queryAc", Json{{"androidBal", 50}});
    service.ok("/mer/sendOrderSmsCode", Json(nullptr));
    service.fail("/mer/createOrder", "ORD00001");
    QStringList succeeded;
    QObject::connect(&payment, &CoinPayment::succeeded, &payment, [&] { succeeded << QStringLiteral("order"); });
    payment.start();
    ASSERT_TRUE(waitFor([&] { return payment.visible(); }));
    payment.requestCode();
    ASSERT_TRUE(waitFor([&] { return payment.codeWait() == ResendCountdown::kSeconds; }));

    {
        // Each value notifies on its own: a typed code is only the code.
        const NotifyCounts notified(&payment);
        payment.setCode(QStringLiteral("403917"));
        EXPECT_EQ(notified.counts(), (std::map<std::string, int>{{"code", 1}}));
    }
    payment.parentalPin()->setPin(kPin);
    payment.submit();
    ASSERT_TRUE(waitFor([&] { return service.count("/mer/createOrder") == 1; }));
    runEventsFor(200);
    EXPECT_TRUE(payment.visible());
    EXPECT_EQ(payment.code(), QStringLiteral("403917"));
    EXPECT_TRUE(succeeded.isEmpty());

    const NotifyCounts reopened(&payment);
    payment.close();
    payment.start();
    ASSERT_TRUE(waitFor([&] { return payment.visible(); }));
    EXPECT_EQ(reopened.counts(), (std::map<std::string, int>{
                                     {"balance", 1}, {"canPay", 1}, {"code", 1}, {"price", 1}, {"visible", 2}}));
    EXPECT_TRUE(payment.code().isEmpty());
    EXPECT_TRUE(payment.parentalPin()->pin().isEmpty());
    EXPECT_GT(payment.codeWait(), 0);

    payment.recharge();
    EXPECT_EQ(routes, QStringList({QStringLiteral("mine/userWallet")}));
    EXPECT_FALSE(payment.visible());
}
