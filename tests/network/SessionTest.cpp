/*
 * Exercises the user session from end to end: a view model over a credential file, with a scripted
 * HTTP server answering its requests. A starting session reads the stored token; if there is one
 * it asks for the member record, and an isVip of 1 or 2 there leads on to the VIP record. The
 * tests watch the session's state, its sessionChanged signal, the stored token and the requests
 * received. Store and network answers arrive through the event loop, so a check on them has to
 * follow a wait that runs it.
 */
#include "support/LogCapture.h"
#include "support/WaitForResult.h"
#include "ScriptedHttpServer.h"
#include "support/WaitFor.h"

#include "core/Config.h"
#include "core/LoadingOverlay.h"
#include "network/FileCredentialStore.h"
#include "network/QURODioNetWorkRequest.h"
#include "network/QUROUserInfoModel.h"
#include "network/QUROUserInfoViewModel.h"
#include "network/QuroQueryMesUserInfoModel.h"
#include "network/QuroQueryVipInfoModel.h"

#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "support/FileMode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace std::chrono_literals;

using Reply = ScriptedHttpServer::Reply;
const std::string kMesPath = "/mes/queryMesUserInfo";
const std::string kVipPath = "/mes/queryMesVipInfo";
const QString kStoredToken = QStringLiteral("tk-STORED-0a1b2c3d");

Json fixture(const char *name)
{
    QFile file(QStringLiteral(NETWORK_FIXTURES "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return Json();
    const QByteArray bytes = file.readAll();
    // With exceptions off, text that is not JSON gives a discarded value instead of throwing.
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

// Sets isVip in the sample record: 0 is a non-member, 1 and 2 are members, for whom the VIP record
// is fetched as well.
Json memberEnvelope(int isVip)
{
    Json envelope = fixture("mes_user_info.json");
    envelope["body"]["isVip"] = isVip;
    return envelope;
}

class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Config::mutableInstance().apiBaseUrl = server.baseUrl();
        QURODioNetWorkRequest::instance()->setTimeout(std::chrono::milliseconds(2000));
        // Looks up the session each time a token is wanted, so a test can replace the session
        // without setting the source again. The QPointer is null once the session is destroyed,
        // and the token is then empty.
        QURODioNetWorkRequest::instance()->setTokenSource([this] { return session ? session->token() : QString(); });
        server.setReply(kMesPath, Reply{200, memberEnvelope(0).dump()});
        server.setReply(kVipPath, Reply{200, fixture("vip_info.json").dump()});
    }

    // The request object outlives the fixture and the source captures `this`, so a source left in
    // place would reach into a destroyed test.
    void TearDown() override { QURODioNetWorkRequest::instance()->setTokenSource({}); }

    QString storePath() const { return dir.filePath(QStringLiteral("credentials.json")); }

    // Each call makes a separate instance over the same file, which lets a test play a restart or
    // look at the file behind the session's back.
    std::shared_ptr<CredentialStore> newStore() const { return std::make_shared<FileCredentialStore>(storePath()); }

    std::optional<QString> storedToken() const
    {
        const auto reply = waitForResult(newStore()->read(QString::fromLatin1(QUROUserInfoViewModel::kTokenKey)));
        // Gives nullopt both when no token is stored and when the read does not answer in time.
        return reply ? reply->value : std::nullopt;
    }

    void storeToken(const QString &token) const
    {
        ASSERT_TRUE(waitForResult(newStore()->write(QString::fromLatin1(QUROUserInfoViewModel::kTokenKey), token)));
    }

    // Starts a session and lets its restore (and any refresh) run.
    void start()
    {
        // On a second call the new session is built before reset() deletes the old one. `session`
        // already points to the new one by then, so deleting the old one does not clear it.
        session = new QUROUserInfoViewModel(newStore());
        owned.reset(session);
        runEventsFor(300);
    }

    // Members are destroyed in reverse order: the session goes before the server it talks to and
    // the directory its store uses.
    QTemporaryDir dir;
    ScriptedHttpServer server;
    QPointer<QUROUserInfoViewModel> session;
    std::unique_ptr<QUROUserInfoViewModel> owned;
};

TEST_F(SessionTest, EmptyStoreStartsSignedOutWithoutRequests)
{
    start();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(session->token().isEmpty());
    EXPECT_EQ(session->userIcon(), Config::instance().defaultAvatarUrl);
    EXPECT_FALSE(session->isVip());
}

TEST_F(SessionTest, StoredTokenRefreshesTheMemberRecordOnce)
{
    storeToken(kStoredToken);
    start();

    const auto member = server.requestsTo(kMesPath);
    ASSERT_EQ(member.size(), 1u);
    EXPECT_EQ(member[0].header("token"), kStoredToken.toStdString());
    EXPECT_EQ(member[0].body, "null");
    EXPECT_TRUE(server.requestsTo(kVipPath).empty()) << "a non-member has no VIP record";

    EXPECT_EQ(session->token(), kStoredToken);
    ASSERT_NE(session->mesUserInfo(), nullptr);
    EXPECT_EQ(session->babyName(), QStringLiteral("豆豆"));
    EXPECT_EQ(session->userIcon(), QStringLiteral("http://img.local/doudou.png"));
    EXPECT_EQ(session->levIcon(), QStringLiteral("http://img.local/lv1.png"));
    EXPECT_FALSE(session->isVip());
    EXPECT_TRUE(session->vipExpireText().isEmpty());
}

TEST_F(SessionTest, MemberGetsTheVipRecordAndExpiryLine)
{
    // The value 2 shows that membership is not a test for exactly 1.
    server.setReply(kMesPath, Reply{200, memberEnvelope(2).dump()});
    storeToken(kStoredToken);
    start();

    const auto vip = server.requestsTo(kVipPath);
    ASSERT_EQ(vip.size(), 1u);
    EXPECT_EQ(vip[0].header("token"), kStoredToken.toStdString());
    EXPECT_TRUE(session->isVip());
    ASSERT_NE(session->vipInfo(), nullptr);
    EXPECT_EQ(session->vipInfo()->privilegeList.at(0)->privilegeList.at(0)->privilegeName, QStringLiteral("高清"));
    EXPECT_EQ(session->vipExpireText(), QStringLiteral("您的会员有效期至\n2030-01-02"));
}

TEST_F(SessionTest, FailedOrUnreadableRefreshLeavesTheSessionUntouched)
{
    Json missingKey = memberEnvelope(0);
    missingKey["body"].erase("levIcon");
    const std::pair<const char *, Reply> cases[] = {
        {"server error", Reply{500, "{}"}},
        {"missing member key", Reply{200, missingKey.dump()}},
        {"not JSON", Reply{200, "<html>"}},
        {"no body", Reply{200, R"({"msgCd":"00000"})"}},
    };
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        server.setReply(kMesPath, reply);
        storeToken(kStoredToken);
        start();
        // start() has already run one failing refresh from the stored token; a spy attached after
        // it counts only what the explicit refresh below causes.
        QSignalSpy changed(session.data(), &QUROUserInfoViewModel::sessionChanged);
        session->queryMesUserInfo();
        runEventsFor(200);
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(session->mesUserInfo(), nullptr);
        EXPECT_TRUE(session->babyName().isEmpty());
        EXPECT_EQ(session->userIcon(), Config::instance().defaultAvatarUrl);
    }
}

TEST_F(SessionTest, UnreadableVipRecordKeepsTheMemberState)
{
    Json vip = fixture("vip_info.json");
    vip["expireTime"] = "soon";
    server.setReply(kMesPath, Reply{200, memberEnvelope(1).dump()});
    server.setReply(kVipPath, Reply{200, vip.dump()});
    storeToken(kStoredToken);
    start();
    EXPECT_EQ(server.requestsTo(kVipPath).size(), 1u);
    EXPECT_TRUE(session->isVip());
    EXPECT_NE(session->mesUserInfo(), nullptr);
    EXPECT_EQ(session->vipInfo(), nullptr);
    EXPECT_TRUE(session->vipExpireText().isEmpty());

    QSignalSpy changed(session.data(), &QUROUserInfoViewModel::sessionChanged);
    session->queryMesUserInfo();
    // start() asked for the VIP record once, so a second request shows that this refresh has got
    // through its member record. The further 100 ms let the unreadable VIP answer arrive before
    // the signal is counted.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo(kVipPath).size() == 2u; }, 5000));
    runEventsFor(100);
    EXPECT_EQ(changed.count(), 1) << "the membership is told even when the VIP record fails";
}

TEST_F(SessionTest, SignInSurvivesARestartAndSignOutClearsTheStore)
{
    LogCapture log;
    const Json login = fixture("login.json");
    const QString loginToken = toQString(login.at("token"));

    start();
    QSignalSpy changedAtSignIn(session.data(), &QUROUserInfoViewModel::sessionChanged);
    ASSERT_TRUE(session->bindUserInfoModel(login));
    // No events have run since the call, so the token, the name and the login record must be in
    // place when bindUserInfoModel() returns. The member record follows later over the network.
    EXPECT_EQ(session->token(), loginToken);
    EXPECT_EQ(session->babyName(), QStringLiteral("豆豆"));
    ASSERT_NE(session->loginInfo(), nullptr);
    EXPECT_EQ(session->loginInfo()->accessKeySecret, QStringLiteral("AKSECRET-2"));
    EXPECT_EQ(changedAtSignIn.count(), 1) << "a login result notifies at once";
    ASSERT_TRUE(waitFor([&] { return session->mesUserInfo() != nullptr; }, 5000));
    ASSERT_EQ(server.requestsTo(kMesPath).size(), 1u) << "and asks for the member record";
    EXPECT_EQ(server.requestsTo(kMesPath)[0].header("token"), loginToken.toStdString());
    EXPECT_EQ(fileMode(storePath()), 0600);

    start(); // restart: a new session over a new store instance
    EXPECT_EQ(session->token(), loginToken);
    // One request came from the sign-in, the other from the restarted session's refresh with the
    // token it restored.
    ASSERT_EQ(server.requestsTo(kMesPath).size(), 2u);

    session->applyHostUpdate(loginToken, QStringLiteral("豆豆"), QStringLiteral("u1001"), std::nullopt, false);
    // The service fails the notice: signed out all the same, and no toast.
    server.setReply("/urm/logout", Reply{500, "{}"});
    const auto toastsBefore = LoadingOverlay::instance()->toastHistory().size();
    bool done = false;
    int changesAtDone = -1;
    QSignalSpy changed(session.data(), &QUROUserInfoViewModel::sessionChanged);
    session->excuteExitAndUpdate([&] {
        done = true;
        // Taken inside the callback, so it counts only the notices sent before done was called.
        changesAtDone = int(changed.count());
    });
    waitFor([&] { return done; }, 5000);
    ASSERT_TRUE(done);
    EXPECT_EQ(changesAtDone, 1) << "notifies, then calls done";
    EXPECT_TRUE(session->token().isEmpty());
    EXPECT_EQ(session->mesUserInfo(), nullptr);
    EXPECT_EQ(session->userIcon(), Config::instance().defaultAvatarUrl);
    EXPECT_EQ(session->userId(), QStringLiteral("u1001")) << "the user id survives sign-out";
    EXPECT_EQ(storedToken(), std::nullopt);
    // The service is told, with the token that ends.
    ASSERT_TRUE(waitFor([&] { return server.requestsTo("/urm/logout").size() == 1u; }, 5000));
    // The session's own token is empty by now, so the notice has to carry the token as it was
    // before the session cleared it.
    EXPECT_EQ(server.requestsTo("/urm/logout")[0].header("token"), loginToken.toStdString());
    runEventsFor(100);
    EXPECT_EQ(LoadingOverlay::instance()->toastHistory().size(), toastsBefore) << "a failed notice shows nothing";
    // Signed out already, there is nothing to end.
    done = false;
    session->excuteExitAndUpdate([&] { done = true; });
    ASSERT_TRUE(waitFor([&] { return done; }, 5000));
    runEventsFor(100);
    EXPECT_EQ(server.requestsTo("/urm/logout").size(), 1u);

    // The signatures exist only once requests have been sent, so the list is built at the end,
    // from the requests the server received.
    QStringList secrets{loginToken, Config::instance().signSalt, QStringLiteral("AKSECRET-2")};
    for (const auto &request : server.requests())
        secrets << QString::fromStdString(request.header("sign"));
    EXPECT_EQ(log.linesContaining(secrets), QStringList());
    // Shows that the capture works: an empty match above would also come from a log that recorded
    // nothing.
    EXPECT_FALSE(log.linesContaining({QStringLiteral("登录成功！")}).isEmpty());
}

TEST_F(SessionTest, LoginRecordMissingARequiredKeyIsRefused)
{
    start();
    Json login = fixture("login.json");
    login.erase("youthStyle");
    EXPECT_FALSE(session->bindUserInfoModel(login));
    EXPECT_TRUE(session->token().isEmpty());
    // Gives a wrongly started write time to reach the file before the store is read.
    runEventsFor(50);
    EXPECT_EQ(storedToken(), std::nullopt);
}

// Requests are not cancelled, so a record can land after its session ended:
// after a sign-out, or after another user signed in. It must not apply.
TEST_F(SessionTest, AnswerForAnEndedSessionIsDropped)
{
    struct Row
    {
        const char *name;
        std::string slowPath;
        bool signInAgain;
    };
    const Row rows[] = {
        {"member record, signed out", kMesPath, false},
        {"member record, another user signed in", kMesPath, true},
        {"VIP record, signed out", kVipPath, false},
        {"VIP record, another user signed in", kVipPath, true},
    };
    // The old record's name and avatar differ from those of the login, so a late answer that was
    // applied would show in babyName() and userIcon(). Its isVip of 1 is what brings the VIP rows
    // to their second request.
    Json oldMember = memberEnvelope(1);
    oldMember["body"]["babyName"] = "旧宝贝";
    oldMember["body"]["userIcon"] = "http://img.local/old.png";
    const Json login = fixture("login.json");
    const auto slow = std::chrono::milliseconds(300);

    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        LogCapture log;
        // Only the row's slow path waits 300 ms. When that is the VIP path, the member record is
        // applied first and the VIP request is the one still open when the session ends.
        server.setReply(kMesPath, Reply{200, oldMember.dump(), row.slowPath == kMesPath ? slow : 0ms});
        server.setReply(kVipPath, Reply{200, fixture("vip_info.json").dump(), row.slowPath == kVipPath ? slow : 0ms});
        const size_t vipBefore = server.requestsTo(kVipPath).size();
        const size_t slowBefore = server.requestsTo(row.slowPath).size();
        storeToken(kStoredToken);
        // start() would not do here: its 300 ms of events could let the slow answer land before
        // the sign-out. The wait below ends as soon as the slow request has reached the server.
        session = new QUROUserInfoViewModel(newStore());
        owned.reset(session);
        ASSERT_TRUE(waitFor([&] { return server.requestsTo(row.slowPath).size() > slowBefore; }, 5000));

        bool done = false;
        session->excuteExitAndUpdate([&] { done = true; });
        ASSERT_TRUE(waitFor([&] { return done; }, 5000));
        if (row.signInAgain) {
            // The new user's own refresh finds nothing, so only the old answer could change the state.
            server.setReply(kMesPath, Reply{200, R"({"msgCd":"00000"})"});
            ASSERT_TRUE(session->bindUserInfoModel(login));
        }

        // Attached after the sign-out and the new sign-in have sent their own notices, so a signal
        // counted from here on comes from a late answer.
        QSignalSpy changed(session.data(), &QUROUserInfoViewModel::sessionChanged);
        // The session logs "ended session" when it drops an answer. Waiting for that line proves
        // the answer did arrive, which a fixed delay would not.
        EXPECT_TRUE(waitFor([&] { return !log.linesContaining({QStringLiteral("ended session")}).isEmpty(); }, 5000));
        EXPECT_EQ(changed.count(), 0);
        EXPECT_EQ(session->mesUserInfo(), nullptr);
        EXPECT_EQ(session->vipInfo(), nullptr);
        EXPECT_FALSE(session->isVip());
        EXPECT_TRUE(session->vipExpireText().isEmpty());
        EXPECT_TRUE(session->levIcon().isEmpty());
        EXPECT_EQ(session->babyName(), row.signInAgain ? QStringLiteral("豆豆") : QString());
        EXPECT_EQ(session->userIcon(),
                  row.signInAgain ? QStringLiteral("http://img.local/doudou.png") : Config::instance().defaultAvatarUrl);
        EXPECT_EQ(session->token(), row.signInAgain ? toQString(login.at("token")) : QString());
        // In the VIP rows the slow request itself adds one. In the member rows nothing may be
        // added: a dropped record must not lead on to the VIP request its isVip of 1 would cause.
        EXPECT_EQ(server.requestsTo(kVipPath).size(), vipBefore + (row.slowPath == kVipPath ? 1 : 0));
    }
}

// A sign-in whose member record fails or cannot be read stays a usable
// sign-in: the login's name and avatar, the token kept and sent.
TEST_F(SessionTest, SignInWithAFailedMemberRecordStaysSignedIn)
{
    const std::pair<const char *, Reply> cases[] = {
        {"server error", Reply{500, "{}"}},
        {"not JSON", Reply{200, "<html>"}},
        {"wrong type", Reply{200, R"({"msgCd":"00000","body":{"isVip":"yes"}})"}},
    };
    const Json login = fixture("login.json");
    for (const auto &[name, reply] : cases) {
        SCOPED_TRACE(name);
        server.setReply(kMesPath, reply);
        start();
        // From the second row on, the store holds the token the row before left there, so start()
        // sends a request of its own. The count is therefore taken after it.
        const size_t before = server.requestsTo(kMesPath).size();
        ASSERT_TRUE(session->bindUserInfoModel(login));
        ASSERT_TRUE(waitFor([&] { return server.requestsTo(kMesPath).size() == before + 1; }, 5000));
        runEventsFor(200);
        EXPECT_EQ(session->token(), toQString(login.at("token")));
        EXPECT_EQ(session->babyName(), QStringLiteral("豆豆"));
        EXPECT_EQ(session->mesUserInfo(), nullptr);
        EXPECT_FALSE(session->isVip());
        EXPECT_EQ(storedToken(), toQString(login.at("token")));
        session->queryMesUserInfo(); // still signed in: a later refresh goes out with the token
        ASSERT_TRUE(waitFor([&] { return server.requestsTo(kMesPath).size() == before + 2; }, 5000));
        EXPECT_EQ(server.requestsTo(kMesPath).back().header("token"), login.at("token").get<std::string>());
    }
}

// The host's "updateToken": a new token is a sign-in of that user (stored,
// records fetched with it); none, or the same one, refreshes the records of
// the current user; signed out and without a token nothing is asked.
TEST_F(SessionTest, HostTokenUpdateRefreshesTheRecords)
{
    struct Row
    {
        const char *name;
        bool signedIn;
        QString hostToken;
        QString expectedToken; // empty: no request
    };
    const QString hostToken = QStringLiteral("tk-HOST-77aa");
    const Row rows[] = {
        {"no token, signed in", true, QString(), kStoredToken},
        {"the same token", true, kStoredToken, kStoredToken},
        {"another user's token", true, hostToken, hostToken},
        {"a token while signed out", false, hostToken, hostToken},
        {"no token, signed out", false, QString(), QString()},
    };
    server.setReply(kMesPath, Reply{200, memberEnvelope(1).dump()});
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The store lasts through all rows, so each row sets its own beginning: ahead of "a token
        // while signed out" it still holds the host token of the row above.
        if (row.signedIn)
            storeToken(kStoredToken);
        else
            ASSERT_TRUE(waitForResult(newStore()->remove(QString::fromLatin1(QUROUserInfoViewModel::kTokenKey))));
        start();
        const size_t before = server.requestsTo(kMesPath).size();
        const size_t vipBefore = server.requestsTo(kVipPath).size();
        QSignalSpy changed(session.data(), &QUROUserInfoViewModel::sessionChanged);
        session->updateToken(row.hostToken);
        if (row.expectedToken.isEmpty()) {
            // There is no event to wait for when nothing should happen, so an unwanted request
            // gets 200 ms to show itself.
            runEventsFor(200);
            EXPECT_EQ(server.requestsTo(kMesPath).size(), before);
            EXPECT_TRUE(session->token().isEmpty());
            continue;
        }
        ASSERT_TRUE(waitFor([&] { return server.requestsTo(kMesPath).size() == before + 1; }, 5000));
        EXPECT_EQ(server.requestsTo(kMesPath).back().header("token"), row.expectedToken.toStdString());
        ASSERT_TRUE(waitFor([&] { return server.requestsTo(kVipPath).size() == vipBefore + 1; }, 5000));
        // A refresh notifies for the member record and again for the VIP record, and a new token
        // may add a notice of its own, hence a lower bound. With the same token the expiry line is
        // already set by start(), so only the count shows that the new records came in.
        EXPECT_TRUE(waitFor([&] { return changed.count() >= 2 && !session->vipExpireText().isEmpty(); }, 5000));
        EXPECT_TRUE(session->isVip());
        EXPECT_EQ(session->token(), row.expectedToken);
        EXPECT_EQ(storedToken(), row.expectedToken);
    }
}

TEST_F(SessionTest, LateAnswerForADestroyedSessionIsDropped)
{
    server.setReply(kMesPath, Reply{200, memberEnvelope(1).dump(), std::chrono::milliseconds(300)});
    storeToken(kStoredToken);
    session = new QUROUserInfoViewModel(newStore());
    owned.reset(session);
    waitFor([&] { return !server.requestsTo(kMesPath).empty(); }, 5000);
    owned.reset();
    // Outlasts the 300 ms delay, so the answer does arrive with its session gone. Had it been
    // handled, its isVip of 1 would have led to a VIP request.
    runEventsFor(500);
    EXPECT_TRUE(session.isNull());
    EXPECT_TRUE(server.requestsTo(kVipPath).empty());
}

} // namespace
