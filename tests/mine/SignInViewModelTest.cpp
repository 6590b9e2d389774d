/*
 * Tests the phone, password and QR code view models without QML, against a SignInService. A
 * typical test scripts a reply, calls the view model, runs the event loop until a property, signal
 * or recorded request shows the outcome, then compares what was sent. Intervals of a few
 * milliseconds are passed in so that a whole countdown or sixty polls finish quickly. Where
 * nothing should happen, events run for a fixed time before the check. The ways to sign in share
 * one session, whose token proves success.
 */
#include "SignInTestUtil.h"
#include "support/WaitFor.h"

#include "mine/QUROAccountPwdLoginViewModel.h"
#include "mine/QUROPhoneNumberLoginViewModel.h"
#include "mine/QUROScanCodeLoginViewModel.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>
#include <nlohmann/json.hpp>

using namespace std::chrono_literals;

TEST(PhonePattern, ElevenDigitsFrom13To19)
{
    // The rows sit at the edges: 128 fails on its second digit, ten and twelve digits fail on
    // length, and a country prefix, a leading space or a trailing letter is refused rather than
    // stripped.
    const std::pair<const char *, bool> rows[] = {
        {"13812345678", true}, {"19912345678", true}, {"14000000000", true},
        {"12812345678", false}, {"1381234567", false}, {"138123456789", false},
        {"+8613812345678", false}, {" 13812345678", false}, {"", false}, {"1381234567a", false},
    };
    for (const auto &[phone, valid] : rows)
        EXPECT_EQ(QUROPhoneNumberLoginViewModel::isValidPhone(QString::fromLatin1(phone)), valid) << phone;
}

TEST(PhoneLogin, CountdownAfterTheCodeIsSent)
{
    SignInService service;
    service.reply("/common/sendSmsCode", SignInService::envelope("00000", "null"));
    // The second argument is the countdown's step, so sixty steps take a fraction of a second.
    QUROPhoneNumberLoginViewModel vm(nullptr, 2ms);

    vm.excuteRequestSendSmsCode("12812345678"); // invalid: nothing sent
    runEventsFor(50);
    EXPECT_TRUE(service.server.requestsTo("/common/sendSmsCode").empty());
    EXPECT_EQ(vm.smsButtonLabel(), "获取验证码");

    // Records the label only when it differs from the last one, because changed may also be
    // emitted for other properties.
    QStringList labels{vm.smsButtonLabel()};
    QObject::connect(&vm, &QUROPhoneNumberLoginViewModel::changed, [&] {
        if (labels.isEmpty() || labels.last() != vm.smsButtonLabel())
            labels << vm.smsButtonLabel();
    });
    vm.excuteRequestSendSmsCode("13812345678");
    // The button starts enabled, so the test first waits for it to be disabled; waiting for
    // enabled alone would succeed before the reply came.
    ASSERT_TRUE(waitFor([&] { return !vm.smsButtonEnabled(); }, 5000));
    ASSERT_TRUE(waitFor([&] { return vm.smsButtonEnabled(); }, 5000));
    auto sent = service.server.requestsTo("/common/sendSmsCode");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"phoneAreaCode":"86","mobile":"13812345678","smsTempCode":"SMS0008"})");
    // Index 0 is the first label, 1 to 59 count upwards, and index 60 is the label for sending
    // again: 1 + 59 + 1 = 61.
    ASSERT_EQ(labels.size(), 61);
    EXPECT_EQ(labels[1], "已发送(1)");
    EXPECT_EQ(labels[59], "已发送(59)");
    EXPECT_EQ(labels.last(), "发送验证码");
}

TEST(PhoneLogin, RefusedCodeRequestChangesNothing)
{
    SignInService service;
    service.reply("/common/sendSmsCode", SignInService::envelope("SMS00001", "null", "发送过于频繁"));
    QUROPhoneNumberLoginViewModel vm(nullptr, 2ms);
    vm.excuteRequestSendSmsCode("13812345678");
    waitFor([&] { return !service.server.requestsTo("/common/sendSmsCode").empty(); }, 5000);
    runEventsFor(50);
    EXPECT_TRUE(vm.smsButtonEnabled());
    EXPECT_EQ(vm.smsButtonLabel(), "获取验证码");
    // A refused code request is silent: the service's text does not reach message(), unlike the
    // text of a refused login below.
    EXPECT_TRUE(vm.message().isEmpty());
}

TEST(PhoneLogin, ChecksRejectionsAndSuccess)
{
    SignInService service;
    QUROPhoneNumberLoginViewModel vm;
    QSignalSpy signedIn(&vm, &QUROPhoneNumberLoginViewModel::signedIn);

    // An empty code is caught before sending: the message is set at once and no request goes out.
    vm.excuteLogin("13812345678", "");
    EXPECT_EQ(vm.message(), "请输入正确的手机号和验证码");
    runEventsFor(50);
    EXPECT_TRUE(service.server.requestsTo("/urm/mobileVerificationCodeLogin").empty());

    service.reply("/urm/mobileVerificationCodeLogin", SignInService::envelope("URM00002", "null", "验证码错误"));
    vm.excuteLogin("13812345678", "1234");
    ASSERT_TRUE(waitFor([&] { return vm.message() == "验证码错误"; }, 5000));

    service.reply("/urm/mobileVerificationCodeLogin", SignInService::envelope("00000", SignInService::loginBody()));
    vm.excuteLogin("13812345678", "1234");
    // wait() needs a signal emitted during the call; the reply is handled by the event loop that
    // wait() runs.
    ASSERT_TRUE(signedIn.wait(5000));
    // Success also clears the refusal text left by the attempt before.
    EXPECT_TRUE(vm.message().isEmpty());
    EXPECT_EQ(QUROUserInfoViewModel::shareInstance()->token(), "tk-LOGIN-9f8e7d6c5b4a");
    auto sent = service.server.requestsTo("/urm/mobileVerificationCodeLogin");
    // Compared as text, so the order of the fields and the empty ones are part of the check.
    EXPECT_EQ(sent.back().body, R"({"userName":"13812345678","userNick":"","userPwd":"","clientType":"",)"
                                R"("smsCode":"1234","smsTempCode":"SMS0008","phoneAreaCode":"86"})");
}

TEST(PasswordLogin, SendsTheDigestEvenForEmptyFields)
{
    SignInService service;
    service.reply("/urm/login", SignInService::envelope("URM00003", "null", "用户名或密码错误"));
    QUROAccountPwdLoginViewModel vm;
    // Unlike the phone login there is no check before sending: empty fields reach the service, and
    // its refusal becomes the message.
    vm.excuteLogin("", "");
    ASSERT_TRUE(waitFor([&] { return vm.message() == "用户名或密码错误"; }, 5000));
    auto sent = service.server.requestsTo("/urm/login");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, R"({"userName":"","userPwd":"d41d8cd98f00b204e9800998ecf8427e","clientType":"1"})");
}

TEST(ScanLogin, PollsSixtyTimesThenStops)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-0001")"));
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    // Construction alone requests a code and starts the polling, one poll per interval.
    QUROScanCodeLoginViewModel vm(nullptr, 3ms);
    ASSERT_TRUE(waitFor([&] { return vm.hasScanCode(); }, 5000));
    EXPECT_EQ(vm.scanCode(), "SC-0001");
    ASSERT_TRUE(waitFor([&] { return !vm.polling(); }, 10000));
    // Leaves time for a sixty-first poll to show up before the count is taken.
    runEventsFor(100);
    auto polls = service.server.requestsTo("/urm/scanResult");
    EXPECT_EQ(polls.size(), 60u);
    EXPECT_EQ(polls[0].body, R"({"scanCode":"SC-0001"})");
    // Running out of polls is not an expiry; the code was never answered as spent.
    EXPECT_FALSE(vm.expired());
}

TEST(ScanLogin, ExpiryRefreshAndSuccess)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-A")"));
    service.reply("/urm/scanResult", SignInService::envelope("URM00009", "null", "二维码失效"));
    QUROScanCodeLoginViewModel vm(nullptr, 3ms);
    QSignalSpy signedIn(&vm, &QUROScanCodeLoginViewModel::signedIn);
    ASSERT_TRUE(waitFor([&] { return vm.expired(); }, 5000));
    EXPECT_FALSE(vm.polling());
    runEventsFor(100); // polls already on their way are answered

    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-B")"));
    // Replies are chosen by path, not by code, so a leftover poll about SC-A could have taken this
    // success if it had been set before the wait above.
    service.reply("/urm/scanResult", SignInService::envelope("00000", SignInService::loginBody()));
    vm.createNewScanCode();
    ASSERT_TRUE(signedIn.wait(5000));
    EXPECT_EQ(vm.scanCode(), "SC-B");
    EXPECT_FALSE(vm.expired());
    EXPECT_FALSE(vm.polling());
    EXPECT_EQ(QUROUserInfoViewModel::shareInstance()->token(), "tk-LOGIN-9f8e7d6c5b4a");
}

TEST(ScanLogin, ClosingStopsPolling)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-C")"));
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    // Held by a plain pointer so that the test can destroy it in the middle of polling.
    auto *vm = new QUROScanCodeLoginViewModel(nullptr, 5ms);
    ASSERT_TRUE(waitFor([&] { return service.server.requestsTo("/urm/scanResult").size() >= 2; }, 5000));
    delete vm;
    // A poll sent just before the deletion may still reach the server, so the count to compare
    // with is taken after a pause.
    runEventsFor(50);
    const auto count = service.server.requestsTo("/urm/scanResult").size();
    runEventsFor(100);
    EXPECT_EQ(service.server.requestsTo("/urm/scanResult").size(), count);
}

TEST(ScanLogin, LateAnswerAboutAReplacedCodeIsIgnored)
{
    SignInService service;
    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-OLD")"));
    ScriptedHttpServer::Reply slowExpiry;
    slowExpiry.body = SignInService::envelope("URM00009", "null");
    // Long enough for the code to be replaced while the expiry of SC-OLD is still on its way.
    slowExpiry.delay = 200ms;
    service.server.setReply("/urm/scanResult", slowExpiry);
    QUROScanCodeLoginViewModel vm(nullptr, 5ms);
    ASSERT_TRUE(waitFor([&] { return !service.server.requestsTo("/urm/scanResult").empty(); }, 5000));

    service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-NEW")"));
    service.reply("/urm/scanResult", SignInService::envelope("URM00006", "null"));
    vm.createNewScanCode();
    ASSERT_TRUE(waitFor([&] { return vm.scanCode() == "SC-NEW"; }, 5000));
    // Twice the delay, so the late expiry has arrived by now and would show if it were applied to
    // SC-NEW.
    runEventsFor(400);
    EXPECT_FALSE(vm.expired());
    vm.cancelTimer();
}

// Signed in means recognised: whichever page signs in, the session asks for
// the member and VIP records with the new token at once, without waiting for
// the personal centre.
TEST(SignInPaths, EverySignInFetchesTheMemberAndVipRecords)
{
    struct Row
    {
        const char *name;
        const char *path;
        // Puts its view model into the given list, because the function returns before any reply
        // arrives and a local one would be destroyed with its request unanswered.
        std::function<void(std::vector<std::unique_ptr<QObject>> &)> signIn;
    };
    const Row rows[] = {
        {"QR code", "/urm/scanResult",
         [](auto &keep) { keep.push_back(std::make_unique<QUROScanCodeLoginViewModel>(nullptr, 3ms)); }},
        {"SMS code", "/urm/mobileVerificationCodeLogin",
         [](auto &keep) {
             auto vm = std::make_unique<QUROPhoneNumberLoginViewModel>();
             vm->excuteLogin("13812345678", "1234");
             keep.push_back(std::move(vm));
         }},
        {"password", "/urm/login",
         [](auto &keep) {
             auto vm = std::make_unique<QUROAccountPwdLoginViewModel>();
             vm->excuteLogin("doudou", "zurma123");
             keep.push_back(std::move(vm));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        SignInService service;
        runEventsFor(50);
        service.replyAsVipMember();
        service.reply("/urm/createScanCode", SignInService::envelope("00000", R"("SC-V")"));
        // For the QR row this path is the poll itself, so its first poll signs in; the other rows
        // never ask for the scan code set above.
        service.reply(row.path, SignInService::envelope("00000", SignInService::loginBody()));
        auto *session = QUROUserInfoViewModel::shareInstance();
        // Proves that the VIP state of the row before is gone; otherwise the wait below could pass
        // without any new request.
        ASSERT_FALSE(session->isVip());

        // Declared after the service, so the view models are destroyed while the server still
        // exists.
        std::vector<std::unique_ptr<QObject>> keep;
        row.signIn(keep);
        // The VIP flag and the expiry text are awaited together, as the member and VIP records
        // come in separate replies.
        ASSERT_TRUE(waitFor([&] { return session->isVip() && !session->vipExpireText().isEmpty(); }, 5000));
        const auto member = service.server.requestsTo("/mes/queryMesUserInfo");
        // Exactly one request for each record: a sign-in must not fetch them twice.
        ASSERT_EQ(member.size(), 1u);
        EXPECT_EQ(member[0].header("token"), "tk-LOGIN-9f8e7d6c5b4a");
        EXPECT_EQ(service.server.requestsTo("/mes/queryMesVipInfo").size(), 1u);
    }
}
