/*
 * Drives a running service over loopback HTTP to pin down who may call what: request signatures,
 * signing in by password, SMS code and scan code, tokens, purchase tickets and what the log may
 * hold. The tests send requests through an api client, read the HTTP status or the msgCd inside
 * the JSON envelope, and carry tokens from a sign-in answer into later calls. Codes that would
 * reach a phone are read back through the /dev endpoints, so a test can play both the app and the
 * phone. SessionLog stands outside the fixture because it needs a process started with output
 * capture.
 */
#include "Md5.h"
#include "ServiceFixture.h"

#include <functional>

using Json = nlohmann::ordered_json;

class Session : public ServiceFixture {};

TEST_F(Session, SignIsCheckedAgainstTheParameterText)
{
    // The body goes out as JSON, {"parentId":0}, while the signature covers the unquoted text
    // {parentId: 0}. The cases spell that text out by hand, so a mistake in the client's own text
    // builder would show. The case with another salt also shows how the digest is formed: the
    // text, then the salt, with nothing in between.
    const Json tabs{{"parentId", 0}};
    const std::string body = tabs.dump();
    const std::string path = "/mkt/block/getIndexListNew?parentId=0";
    // A sign of nullopt means that the request goes out without a signature, which is a different
    // case from a wrong one.
    struct Case {
        const char *name;
        std::string method, target, body;
        std::optional<std::string> sign;
        int status;
    } cases[] = {
        {"signed over {parentId: 0}", "POST", path, body, api->signOf("{parentId: 0}"), 200},
        {"other value signed", "POST", path, body, api->signOf("{parentId: 1}"), 403},
        {"other salt", "POST", path, body, Md5::hex("{parentId: 0}other-salt-value"), 403},
        {"upper-case digest", "POST", path, body, [&] {
             // The digest is compared with regard to case, so the right value in capitals is
             // refused. The cast to unsigned char keeps the argument of toupper in the range for
             // which it is defined.
             std::string s = api->signOf("{parentId: 0}");
             for (auto &ch : s)
                 ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
             return s;
         }(), 403},
        {"no sign", "POST", path, body, std::nullopt, 403},
        {"no parameters signs {}", "POST", "/urm/createScanCode", "null", api->signOf("{}"), 200},
        {"hand-built query signed over {}", "GET",
         "/api/v1/layout/albumcards/bylabel?label=%E5%8A%A8%E6%BC%AB&order=playCount&pagesize=60",
         "", api->signOf("{}"), 200},
        {"query signed as parameters", "GET", "/api/v1/video/labels?type=album", "",
         api->signOf("{type: album}"), 200},
        {"query with a wrong sign", "GET", "/api/v1/video/labels?type=album", "",
         api->signOf("{type: albums}"), 403},
    };
    for (const auto &c : cases) {
        auto r = api->send(c.method, c.target, c.body, c.sign);
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.body;
        // A refusal shows twice, as the HTTP status and as a numeric result in the JSON. value()
        // falls back to 0 when the object lacks the key, so a missing field fails the comparison.
        if (c.status == 403) {
            EXPECT_EQ(r.json.value("result", 0), 403) << c.name;
        }
    }
}

TEST_F(Session, SaltIsASetting)
{
    // The running service has to go first, as the salt is handed over on the command line at
    // start. The fixture's api does not sign with the new salt, hence the 403, while the second
    // client is given both the new salt and the current port.
    service->stop();
    startService({"--salt", "Another#Salt0001"});
    EXPECT_EQ(api->post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}).status, 403);
    ApiClient other(service->port(), "Another#Salt0001");
    EXPECT_EQ(other.post("/mkt/block/getIndexListNew", Json{{"parentId", 0}}).msgCd(), "00000");
}

TEST_F(Session, EndpointsOfAUserAnswer401WithoutAValidToken)
{
    // The parameters are filled in as for a real call, so a 401 cannot be confused with a
    // complaint about missing values.
    struct Case {
        std::string method, path;
        Json params;
    } cases[] = {
        {"POST", "/mes/queryMesUserInfo", nullptr},
        {"POST", "/mes/queryMesVipInfo", nullptr},
        {"POST", "/mkt/playHistory", Json{{"pageNum", 1}, {"pageSize", 6}, {"recommendStatus", 1}}},
        {"POST", "/urm/collectOption", Json{{"associatedId", "p-star-e01"}, {"colType", "4"}, {"enable", 1}}},
        {"POST", "/acm/queryAc", nullptr},
        {"POST", "/urm/queryCollectList", Json{{"pageNum", 1}, {"pageSize", 20}}},
        {"POST", "/urm/deleteVideoRecord", Json{{"videoId", "aly-p-star-e01"}}},
        {"POST", "/urm/clearVideoRecord", nullptr},
        {"GET", "/api/v1/coin", Json{{"name", "ZurMaCoin"}}},
        {"GET", "/api/v1/task/signin", Json{{"period", "thisWeek"}}},
        {"GET", "/api/v1/medal/wall", nullptr},
        {"PUT", "/api/v1/medal/wearing", Json{{"medalSeqs", Json::array({"1"})}}},
    };
    // An empty token and an unknown one must get the same answer, so a caller can treat both as
    // not signed in.
    for (const std::string token : {"", "not-a-token"}) {
        for (const auto &c : cases) {
            auto r = c.method == "GET"   ? api->get(c.path, c.params, token)
                     : c.method == "PUT" ? api->put(c.path, c.params, token)
                                         : api->post(c.path, c.params, token);
            EXPECT_EQ(r.status, 401) << c.path << " token '" << token << "'";
            EXPECT_EQ(r.json.value("result", 0), 401) << c.path;
        }
    }
}

TEST_F(Session, PasswordLoginGivesATokenForTheMemberRecords)
{
    // The password travels as its MD5 hex digest. A wrong one is answered with URM00002 and a null
    // body, so callers have to look at msgCd before they read the record.
    auto refused = api->post("/urm/login", Json{{"userName", "lele"}, {"userPwd", Md5::hex("wrong")},
                                                {"clientType", "1"}});
    EXPECT_EQ(refused.msgCd(), "URM00002");
    EXPECT_TRUE(refused.envelopeBody().is_null());

    auto login = api->post("/urm/login", Json{{"userName", "lele"}, {"userPwd", Md5::hex("zurma123")},
                                              {"clientType", "1"}});
    ASSERT_EQ(login.msgCd(), "00000") << login.body;
    const Json &record = login.envelopeBody();
    // at() throws on a missing key, so an absent field fails the test just as a wrong type does.
    // The types are part of the contract: userId is text, while status and the other flags below
    // are integers.
    for (const char *key : {"userId", "zurId", "userName", "phone", "userIcon", "babyName", "token",
                            "accessKeyId", "accessKeySecret", "securityToken", "akExpiration",
                            "createTime", "refUserId"})
        EXPECT_TRUE(record.at(key).is_string()) << key;
    for (const char *key : {"status", "clientType", "flag", "youthStyle"})
        EXPECT_TRUE(record.at(key).is_number_integer()) << key;
    std::string token = record.at("token");

    // The call has no parameters. The token alone tells the service whose record to return.
    auto member = api->post("/mes/queryMesUserInfo", nullptr, token);
    ASSERT_EQ(member.msgCd(), "00000");
    EXPECT_EQ(member.envelopeBody()["babyName"], "乐乐");
    EXPECT_EQ(member.envelopeBody()["isVip"], 1);

    // The VIP record is read from the top level of the answer.
    auto vip = api->post("/mes/queryMesVipInfo", nullptr, token);
    EXPECT_EQ(vip.json["isVip"], 1);
    EXPECT_TRUE(vip.json["expireTime"].is_string());
    EXPECT_TRUE(vip.json["privilegeList"].is_array());

    // A second account, without VIP, shows that isVip follows the token and is not the same for
    // everybody.
    std::string plain = api->login("13900139000");  // by phone number
    ASSERT_FALSE(plain.empty());
    EXPECT_EQ(api->post("/mes/queryMesUserInfo", nullptr, plain).envelopeBody()["isVip"], 0);
}

TEST_F(Session, SmsCodeSignsInOnceAndCreatesNewAccounts)
{
    auto sms = [&](const std::string &phone) {
        return api->post("/common/sendSmsCode",
                         Json{{"phoneAreaCode", "86"}, {"mobile", phone}, {"smsTempCode", "SMS0008"}});
    };
    // The password goes out empty, so the SMS code alone has to carry the sign-in.
    auto login = [&](const std::string &phone, const std::string &code) {
        return api->post("/urm/mobileVerificationCodeLogin",
                         Json{{"userName", phone}, {"userNick", ""}, {"userPwd", ""}, {"clientType", ""},
                              {"smsCode", code}, {"smsTempCode", "SMS0008"}, {"phoneAreaCode", "86"}});
    };
    // This number has ten digits against the eleven of the one accepted below, and it is already
    // refused when the code is requested, not at sign-in.
    EXPECT_EQ(sms("1280000000").msgCd(), "URM00001");
    ASSERT_EQ(sms("13712345678").msgCd(), "00000");
    // /dev/sms takes the place of the phone. The code is text, so leading zeros would be kept.
    auto dev = api->send("GET", "/dev/sms?phone=13712345678", "", std::nullopt);
    ASSERT_EQ(dev.status, 200) << dev.body;
    std::string code = dev.json.at("code");
    EXPECT_EQ(code.size(), 6u);

    // The wrong code must really differ from the right one: 000000 is sent unless that happens to
    // be the code, in which case 111111 is. One wrong try must leave the right code usable, as the
    // next sign-in depends on it.
    EXPECT_EQ(login("13712345678", code == "000000" ? "111111" : "000000").msgCd(), "URM00003");
    auto ok = login("13712345678", code);
    ASSERT_EQ(ok.msgCd(), "00000") << ok.body;
    EXPECT_EQ(ok.envelopeBody()["phone"], "13712345678");
    EXPECT_EQ(login("13712345678", code).msgCd(), "URM00003");  // used up

    // A number that signs in for the first time starts without VIP and with a balance of 20.
    std::string token = ok.envelopeBody()["token"];
    auto member = api->post("/mes/queryMesUserInfo", nullptr, token);
    EXPECT_EQ(member.envelopeBody()["isVip"], 0);
    EXPECT_EQ(member.envelopeBody()["balance"], 20);
}

TEST_F(Session, ScanCodeStaysPendingUntilConfirmed)
{
    auto created = api->post("/urm/createScanCode");
    ASSERT_EQ(created.msgCd(), "00000");
    // The envelope body is the bare code here, a string and not an object.
    std::string code = created.envelopeBody();
    // The device that shows the code polls with nothing but the code itself, since it has no token
    // yet.
    auto poll = [&] { return api->post("/urm/scanResult", Json{{"scanCode", code}}); };

    // The poll tells its refusals apart: URM00006 while nobody has confirmed, URM00009 for a code
    // the service does not know, and URM00008 once the sign-in has been collected.
    auto pending = poll();
    EXPECT_EQ(pending.msgCd(), "URM00006");
    EXPECT_TRUE(pending.envelopeBody().is_null());
    EXPECT_EQ(api->post("/urm/scanResult", Json{{"scanCode", "unknown"}}).msgCd(), "URM00009");

    // These two calls play the phone that scans the code. The first lists codes still waiting, the
    // second confirms one in the name of a given user; both go out unsigned.
    auto pendingList = api->send("GET", "/dev/scan/pending", "", std::nullopt);
    EXPECT_NE(pendingList.body.find(code), std::string::npos);
    auto confirm = api->send("POST", "/dev/scan/confirm?code=" + code + "&user=doudou", "", std::nullopt);
    ASSERT_EQ(confirm.status, 200) << confirm.body;

    auto done = poll();
    ASSERT_EQ(done.msgCd(), "00000") << done.body;
    EXPECT_EQ(done.envelopeBody()["userName"], "doudou");
    std::string token = done.envelopeBody()["token"];
    EXPECT_EQ(api->post("/mes/queryMesUserInfo", nullptr, token).envelopeBody()["babyName"], "豆豆");
    // The poll before this one collected the sign-in, so polling again gives URM00008 and no
    // second token.
    EXPECT_EQ(poll().msgCd(), "URM00008");
}

TEST_F(Session, BadParametersGetAClearRefusal)
{
    struct Case {
        std::string path;
        std::string body;  // sent as is, signed over its own parameter text
        std::string code;
    } cases[] = {
        {"/common/queryResItemDetail/v2", R"({"resId":"nope"})", "VIDEO00404"},
        {"/mkt/block/getByIndex", R"({"version":"0","parentId":"0"})", "VALID00001"},
        {"/mkt/block/getIndexListNew", R"({"parentId":"zero"})", "VALID00001"},
        {"/mkt/block/getIndexListNew", R"({"parentId":{"a":1}})", "VALID00001"},
        {"/common/copyright/location", R"({"lat":"north","lng":0})", "VALID00001"},
        {"/mkt/block/getIndexListNew", R"({"parentId":)", "SYS00400"},
        {"/mkt/block/getIndexListNew", R"([1,2])", "SYS00400"},
    };
    for (const auto &c : cases) {
        // Parsing without exceptions turns the cut-off body {"parentId": into a discarded value.
        // Neither that nor the array [1,2] is an object, so both are signed over {}. The signature
        // has to be right in each case, or the request would end with 403 before its parameters
        // were looked at.
        Json params = Json::parse(c.body, nullptr, false);
        std::string text = params.is_object() ? ApiClient::paramText(params) : "{}";
        auto r = api->send("POST", c.path, c.body, api->signOf(text));
        // These endpoints report bad parameters with HTTP status 200 and a code in msgCd, so a
        // client that checks the status alone would miss the refusal.
        EXPECT_EQ(r.status, 200) << c.body;
        EXPECT_EQ(r.msgCd(), c.code) << c.body << " -> " << r.body;
        EXPECT_FALSE(r.json.value("msgInfo", "").empty());
    }
    // This endpoint refuses through the HTTP status instead, and repeats the number as result.
    auto catalogue = api->get("/api/v1/layout/albumcards/bylabel", Json{{"order", "random"}});
    EXPECT_EQ(catalogue.status, 400);
    EXPECT_EQ(catalogue.json.value("result", 0), 400);
}

// Real traffic comes first, so that a password digest, tokens, a scan code and an SMS code have
// passed through the service. The captured console output is then searched for them.
TEST(SessionLog, KeepsSecretsOutButShowsSmsCodes)
{
    auto dir = ServiceProcess::freshDir("log");
    ServiceProcess service(dir / "service.db", {}, true);
    std::string error;
    ASSERT_TRUE(service.start(error)) << error;
    ApiClient api(service.port());

    auto login = api.post("/urm/login", Json{{"userName", "lele"}, {"userPwd", Md5::hex("zurma123")},
                                             {"clientType", "1"}});
    ASSERT_EQ(login.msgCd(), "00000");
    api.post("/mes/queryMesUserInfo", nullptr, login.envelopeBody()["token"]);
    api.post("/common/sendSmsCode", Json{{"phoneAreaCode", "86"}, {"mobile", "13700000001"},
                                         {"smsTempCode", "SMS0008"}});
    // The code is looked up before it is spent, because a used code can no longer be found there.
    std::string code = api.send("GET", "/dev/sms?phone=13700000001", "", std::nullopt).json.value("code", "");
    auto sms = api.post("/urm/mobileVerificationCodeLogin",
                        Json{{"userName", "13700000001"}, {"smsCode", code}, {"smsTempCode", "SMS0008"},
                             {"phoneAreaCode", "86"}});
    ASSERT_EQ(sms.msgCd(), "00000");
    std::string scan = api.post("/urm/createScanCode").envelopeBody();
    // The service is stopped before its output is read, so the process cannot add to it any more.
    service.stop();

    const std::string log = service.output();
    // This check gives the later ones their meaning: a log that is empty would pass a search for
    // leaks as well.
    EXPECT_NE(log.find("/mes/queryMesUserInfo"), std::string::npos) << "requests are logged";
    EXPECT_NE(log.find(code), std::string::npos) << "SMS codes are shown on purpose";
    // signOf("{}") is the signature carried by the calls without parameters. The scan code counts
    // as a secret because whoever polls with it after the confirmation receives a session.
    for (const std::string &secret :
         {login.envelopeBody()["token"].get<std::string>(), sms.envelopeBody()["token"].get<std::string>(),
          login.envelopeBody()["accessKeySecret"].get<std::string>(), std::string(ApiClient::kSalt),
          Md5::hex("zurma123"), api.signOf("{}"), scan})
        EXPECT_EQ(log.find(secret), std::string::npos) << "leaked: " << secret;
}

// Sign-in and order codes alike: one a minute while unused, and void after
// five wrong tries, so a code cannot be guessed by trying.
TEST_F(Session, SmsCodesAreVoidAfterFiveWrongTries)
{
    using Use = std::function<ApiClient::Response(const std::string &code)>;
    // Both builders return a pair: a call that requests a code and a call that spends one. One
    // loop can then run two flows whose endpoints and parameters differ. The phone is captured by
    // value because the functions are used after this lambda has returned.
    auto signIn = [this](const std::string &phone) {
        return std::make_pair(std::function<ApiClient::Response()>([this, phone] {
                                  return api->post("/common/sendSmsCode", Json{{"phoneAreaCode", "86"}, {"mobile", phone},
                                                                               {"smsTempCode", "SMS0008"}});
                              }),
                              Use([this, phone](const std::string &code) {
                                  return api->post("/urm/mobileVerificationCodeLogin",
                                                   Json{{"userName", phone}, {"userNick", ""}, {"userPwd", ""},
                                                        {"clientType", ""}, {"smsCode", code},
                                                        {"smsTempCode", "SMS0008"}, {"phoneAreaCode", "86"}});
                              }));
    };
    // No phone number is sent in this flow; the service finds it through the token.
    auto order = [this](const std::string &token) {
        return std::make_pair(std::function<ApiClient::Response()>([this, token] {
                                  return api->post("/mer/sendOrderSmsCode", nullptr, token);
                              }),
                              Use([this, token](const std::string &code) {
                                  return api->post(
                                      "/mer/createOrder",
                                      Json{{"orderType", "COURSE"}, {"payFrom", "0"}, {"payType", "ANDROID"},
                                           {"smsCode", code},
                                           {"orderGoods", Json::array({Json{{"goodsId", "kn1002"}, {"goodsNum", "1"}}})}},
                                      token);
                              }));
    };
    // The phone and the purpose are needed to read the code back, since /dev/sms keeps sign-in
    // codes and order codes apart.
    struct Row {
        const char *name;
        std::pair<std::function<ApiClient::Response()>, Use> flow;
        std::string phone;
        const char *purpose;
        int wrongTries;
        const char *answer; // to the right code after the wrong tries
    };
    // The rows use four different phones, so the limit of one code a minute in one row cannot
    // disturb the next. The order that must succeed runs as lele, who can afford the lesson. The
    // other runs as doudou, who cannot, so MER00002 there also shows that the code is checked
    // before the coins.
    const Row rows[] = {
        {"sign-in, five wrong", signIn("13755550001"), "13755550001", "signin", 5, "URM00003"},
        {"sign-in, four wrong", signIn("13755550002"), "13755550002", "signin", 4, "00000"},
        {"order, five wrong", order(api->login("doudou")), "13900139000", "order", 5, "MER00002"},
        {"order, four wrong", order(api->login("lele")), "13800138000", "order", 4, "00000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const auto &[request, use] = row.flow;
        ASSERT_EQ(request().msgCd(), "00000");
        // The first code is still unused, so the second request is refused. The refusal must leave
        // the first code valid, as it is the one looked up and spent below.
        EXPECT_EQ(request().msgCd(), "SMS00001") << "a second code within the minute";
        auto lookup = [&] {
            return api->send("GET", "/dev/sms?purpose=" + std::string(row.purpose) + "&phone=" + row.phone, "",
                             std::nullopt);
        };
        const std::string code = lookup().json.value("code", "");
        ASSERT_EQ(code.size(), 6u);
        // After four wrong tries the right code still works as the fifth. After five, the right
        // code as the sixth gets the same answer as a wrong one.
        for (int i = 0; i < row.wrongTries; ++i)
            EXPECT_NE(use(code == "000000" ? "111111" : "000000").msgCd(), "00000") << "try " << i;
        auto last = use(code);
        EXPECT_EQ(last.msgCd(), row.answer) << last.body;
        EXPECT_EQ(lookup().status, 404) << "used up or void";
    }
}

// The purchase page opens with a ticket the signed-in user gets, good once;
// the page's payment needs no token.
TEST_F(Session, PurchaseTicketPaysOnce)
{
    const std::string token = api->login("doudou");
    // The page pays without a token, but getting a ticket for it needs one.
    EXPECT_EQ(api->post("/urm/purchaseTicket").status, 401);
    auto issued = api->post("/urm/purchaseTicket", nullptr, token);
    ASSERT_EQ(issued.msgCd(), "00000") << issued.body;
    const std::string ticket = issued.envelopeBody().value("ticket", "");
    EXPECT_EQ(ticket.size(), 32u);
    EXPECT_EQ(issued.envelopeBody().value("expiresIn", 0), 300);
    EXPECT_NE(ticket, token);

    // The payment carries neither signature nor token, so the ticket alone tells the service whose
    // account becomes a VIP.
    auto pay = [&](const std::string &t) {
        return api->send("POST", "/h5/api/vip/pay", Json{{"ticket", t}}.dump(), std::nullopt);
    };
    // The made-up ticket has the 32 characters of a real one, so its length cannot be the reason
    // for the refusal.
    EXPECT_EQ(pay("0123456789abcdef0123456789abcdef").status, 403);
    EXPECT_EQ(pay(token).status, 403) << "a token is no ticket";
    // The refused payments must have left the account as it was. Without this check, the isVip of
    // 1 after the real payment would prove little.
    EXPECT_EQ(api->post("/mes/queryMesUserInfo", nullptr, token).envelopeBody()["isVip"], 0);
    auto paid = pay(ticket);
    EXPECT_EQ(paid.status, 200) << paid.body;
    EXPECT_EQ(api->post("/mes/queryMesUserInfo", nullptr, token).envelopeBody()["isVip"], 1);
    EXPECT_EQ(pay(ticket).status, 403) << "used";
}

// Signing out ends that token at the service; the user's other sessions stay.
TEST_F(Session, LogoutEndsTheToken)
{
    const std::string token = api->login("lele");
    const std::string other = api->login("lele");
    // The token has to work before the logout, or the 401 afterwards would say nothing about the
    // logout.
    ASSERT_EQ(api->post("/mes/queryMesUserInfo", nullptr, token).msgCd(), "00000");
    EXPECT_EQ(api->post("/urm/logout", nullptr, token).msgCd(), "00000");
    auto after = api->post("/mes/queryMesUserInfo", nullptr, token);
    EXPECT_EQ(after.status, 401);
    EXPECT_EQ(after.msgCd(), "URM00401");
    // Logging out needs a live session itself, so a second logout with the same token is refused.
    EXPECT_EQ(api->post("/urm/logout", nullptr, token).status, 401);
    EXPECT_EQ(api->post("/mes/queryMesUserInfo", nullptr, other).msgCd(), "00000");
}
