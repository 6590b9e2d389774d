/*
 * Signs users in by password, SMS code or scan code, ends sessions, sells VIP time by ticket and
 * builds the member and VIP records. Each way of signing in ends with a new token passed to
 * loginRecord, and refusals leave as ServiceError. A scan sign-in spans several requests:
 * createScanCode hands out a code, then scanResult is asked until the code is confirmed. The SMS
 * and scan paths use up their code and issue the token inside one database transaction.
 */
#include "SessionEndpoints.h"

#include "Clock.h"
#include "ServiceError.h"

#include <SQLiteCpp/Transaction.h>

#include <iostream>
#include <regex>

namespace {

using Json = nlohmann::ordered_json;

// Accepts exactly eleven digits: a 1, a digit from 3 to 9, then nine more. Spaces or a country
// prefix make the match fail.
const std::regex kPhone("^1[3-9]\\d{9}$");

struct Level {
    int lev;
    const char *name;
};
// Must stay ordered from lowest to highest, because memberRecord picks a row by position and not
// by its lev value.
const Level kLevels[] = {{1, "萌芽宝宝"}, {2, "好奇宝宝"}, {3, "快乐宝宝"}, {4, "聪明宝宝"},
                         {5, "超级宝宝"}, {6, "闪亮宝宝"}};

} // namespace

SessionEndpoints::SessionEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void SessionEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.envelope("/urm/login", Access::Public,
               {{"userName", P::Text}, {"userPwd", P::Text}, {"clientType", P::Text, false}},
               [this](RequestContext &c) { return passwordLogin(c); });
    t.envelope("/urm/mobileVerificationCodeLogin", Access::Public,
               {{"userName", P::Text}, {"smsCode", P::Text}, {"smsTempCode", P::Text, false},
                {"phoneAreaCode", P::Text, false}, {"userNick", P::Text, false},
                {"userPwd", P::Text, false}, {"clientType", P::Text, false}},
               [this](RequestContext &c) { return smsLogin(c); });
    t.envelope("/common/sendSmsCode", Access::Public,
               {{"mobile", P::Text}, {"phoneAreaCode", P::Text, false},
                {"smsTempCode", P::Text, false}},
               [this](RequestContext &c) { return sendSmsCode(c); });
    t.envelope("/urm/createScanCode", Access::Public, {},
               [this](RequestContext &c) { return createScanCode(c); });
    t.envelope("/urm/scanResult", Access::Public, {{"scanCode", P::Text}},
               [this](RequestContext &c) { return scanResult(c); });
    // endToken needs the token text itself, not the user it belongs to, so it is read straight
    // from the request header.
    t.envelope("/urm/logout", Access::User, {}, [this](RequestContext &c) -> Reply {
        m_ctx.accounts.endToken(c.request.get_header_value("token"));
        return Reply(nullptr);
    });
    // The ticket ties a later payment to this user, so the purchase page can pay without holding
    // the session token.
    t.envelope("/urm/purchaseTicket", Access::User, {}, [this](RequestContext &c) -> Reply {
        Json j;
        j["ticket"] = m_ctx.tickets.issue(c.requireUser().id);
        j["expiresIn"] = PurchaseTickets::kLifetimeSeconds;
        return j;
    });
    // The purchase page's payment: no sign, no token, the page's ticket.
    Route pay;
    pay.pattern = "/h5/api/vip/pay";
    pay.host = Host::Catalogue;
    pay.params = {{"ticket", P::Text}};
    pay.signedRequest = false;
    pay.handler = [this](RequestContext &c) { return payByTicket(c); };
    t.add(std::move(pay));
    t.envelope("/mes/queryMesUserInfo", Access::User, {},
               [this](RequestContext &c) -> Reply { return memberRecord(c.requireUser()); });
    t.envelope("/mes/queryMesVipInfo", Access::User, {}, [this](RequestContext &c) {
        // The client reads the VIP record from the top level of the answer;
        // the envelope keys and "body" carry it too.
        Json record = vipRecord(c.requireUser());
        Json answer;
        answer["msgCd"] = "00000";
        answer["msgInfo"] = "成功";
        answer["body"] = record;
        // Copied last, so a record field named like an envelope key would overwrite it. Keep
        // msgCd, msgInfo and body out of vipRecord.
        for (const auto &[k, v] : record.items())
            answer[k] = v;
        return Reply::whole(answer);
    });
}

// The ticket alone names the paying user: redeem gives the user id, or nothing, which becomes a
// 403. The end date passed on is one year from now, whatever expiry the user has already.
Reply SessionEndpoints::payByTicket(RequestContext &c)
{
    auto userId = m_ctx.tickets.redeem(c.text("ticket"));
    if (!userId)
        throw ServiceError("VIP00401", "购买链接已失效，请回到客户端重新打开", 403);
    m_ctx.accounts.setVip(*userId, Clock::yearsFromNow(1));
    Json j;
    j["vip"] = true;
    return j;
}

Reply SessionEndpoints::passwordLogin(RequestContext &c)
{
    // An unknown name and a wrong password get the same error, so the answer does not tell which
    // was wrong. The order of the test matters too: user must be checked before its id is read.
    auto user = m_ctx.accounts.byLogin(c.text("userName"));
    if (!user || !m_ctx.accounts.passwordMatches(user->id, c.text("userPwd")))
        throw ServiceError("URM00002", "用户名或密码错误");
    return loginRecord(*user, m_ctx.accounts.issueToken(user->id));
}

// Creates the account with the default avatar, then gives medal 1 and 20 coins. It opens no
// transaction of its own; it runs inside the one in smsLogin, so that an account is not kept
// without its gifts.
UserRecord SessionEndpoints::signInNewPhone(const std::string &phone)
{
    UserRecord user = m_ctx.accounts.createForPhone(phone, m_ctx.catalogue.image("avatar-default"));
    m_ctx.achievements.earnMedal(user.id, 1);
    m_ctx.coins.post(user.id, 20, "新用户礼包");
    return user;
}

Reply SessionEndpoints::smsLogin(RequestContext &c)
{
    std::string phone = c.text("userName");
    if (!std::regex_match(phone, kPhone))
        throw ServiceError("URM00001", "请输入正确的手机号");
    // This only checks the code; it is used up further down, inside the transaction.
    if (!m_ctx.accounts.checkSmsCode(phone, Accounts::SmsPurpose::SignIn, c.text("smsCode")))
        throw ServiceError("URM00003", "验证码错误或已过期");
    // If a later step throws, the transaction's destructor rolls back, so the code is not spent
    // without the user getting a token. All the writes must stay before commit.
    SQLite::Transaction tx(m_ctx.db);
    m_ctx.accounts.useSmsCodes(phone, Accounts::SmsPurpose::SignIn);
    // A phone without an account is no error: it is registered on the spot, so this one route
    // serves both sign-in and sign-up.
    auto user = m_ctx.accounts.byLogin(phone);
    UserRecord signedIn = user ? *user : signInNewPhone(phone);
    std::string token = m_ctx.accounts.issueToken(signedIn.id);
    tx.commit();
    return loginRecord(signedIn, token);
}

Reply SessionEndpoints::sendSmsCode(RequestContext &c)
{
    std::string phone = c.text("mobile");
    if (!std::regex_match(phone, kPhone))
        throw ServiceError("URM00001", "请输入正确的手机号");
    auto code = m_ctx.accounts.issueSmsCode(phone, Accounts::SmsPurpose::SignIn);
    // An empty result means that no code was issued, which the client sees as asking too often.
    if (!code)
        throw ServiceError("SMS00001", "发送过于频繁");
    // The code is printed to the console instead of being sent by SMS; std::endl flushes it so
    // that it shows at once.
    std::cout << "短信验证码 " << phone << ": " << *code << std::endl;
    return Reply(nullptr);
}

// The code names no user yet. The user id arrives with the confirmation and is read from the
// status in scanResult.
Reply SessionEndpoints::createScanCode(RequestContext &)
{
    std::string code = m_ctx.accounts.createScanCode();
    std::cout << "扫码登录：新的二维码等待确认（开发页面 / 或 POST /dev/scan/confirm）" << std::endl;
    return Reply(code);
}

// Meant to be called repeatedly. Waiting is also reported as an error, so the client must take
// URM00006 as "ask again" and the other codes as final.
Reply SessionEndpoints::scanResult(RequestContext &c)
{
    std::string code = c.text("scanCode");
    auto status = m_ctx.accounts.scanStatus(code);
    // There is no default case: a new ScanState needs its own case here, or it would run on past
    // the switch and be handled as confirmed.
    switch (status.state) {
    case Accounts::ScanState::Pending:
        throw ServiceError("URM00006", "等待扫码确认");
    case Accounts::ScanState::Expired:
        throw ServiceError("URM00007", "二维码已过期");
    case Accounts::ScanState::Used:
        throw ServiceError("URM00008", "二维码已使用");
    case Accounts::ScanState::Unknown:
        throw ServiceError("URM00009", "二维码不存在");
    case Accounts::ScanState::Confirmed:
        break;
    }
    // The account may be missing although the code was confirmed; the client then gets the same
    // answer as for an unknown code.
    auto user = m_ctx.accounts.byId(status.userId);
    if (!user)
        throw ServiceError("URM00009", "二维码不存在");
    // Marking the code and issuing the token succeed or fail together. After a failure the code
    // can be tried again; after success the next request with it gets URM00008.
    SQLite::Transaction tx(m_ctx.db);
    m_ctx.accounts.markScanUsed(code);
    std::string token = m_ctx.accounts.issueToken(user->id);
    tx.commit();
    return loginRecord(*user, token);
}

Json SessionEndpoints::loginRecord(const UserRecord &u, const std::string &token) const
{
    Json j;
    j["userId"] = u.userId;
    j["zurId"] = u.zurId;
    j["userName"] = u.userName;
    j["phone"] = u.phone;
    j["userIcon"] = u.userIcon;
    j["babyName"] = u.babyName;
    j["token"] = token;
    // These three credential fields are made up anew on each call and not stored here, so two
    // sign-ins of one user give different values.
    j["accessKeyId"] = "LTAI" + Accounts::randomHex(8);
    j["accessKeySecret"] = Accounts::randomHex(15);
    j["securityToken"] = Accounts::randomHex(32);
    j["akExpiration"] = Clock::dayOffset(1) + " 00:00:00";
    j["createTime"] = u.createTime;
    j["refUserId"] = "";
    j["status"] = 1;
    j["clientType"] = 1;
    j["flag"] = 0;
    j["youthStyle"] = 0;
    j["personalCode"] = "";
    // babyName fills both this field and userNick, as the record has no separate source for them.
    j["babyRealName"] = u.babyName;
    j["userNick"] = u.babyName;
    j["sign"] = "";
    j["sex"] = 0;
    j["zodiac"] = nullptr;
    j["realName"] = nullptr;
    // The region fields here and below are the same constants for every user, not a location taken
    // from the request.
    j["provinceId"] = "430000";
    j["provinceName"] = "湖南省";
    j["cityId"] = "430100";
    j["cityName"] = "长沙市";
    j["solar"] = nullptr;
    j["babyRelation"] = nullptr;
    j["babyBirthday"] = nullptr;
    j["wxInfo"] = nullptr;
    j["qqInfo"] = nullptr;
    j["weboInfo"] = nullptr;
    j["countryCodeLogin"] = "86";
    j["provinceIdLogin"] = "430000";
    j["cityIdLogin"] = "430100";
    j["gpsLogin"] = nullptr;
    j["loginType"] = nullptr;
    j["badgeInfo"] = nullptr;
    return j;
}

// Derives the level from the coin balance, 100 coins a level. With 250 coins the index is 2, so
// level 3, mesExp 50 and expDiffer 50. Since it is the current balance, spending coins can lower
// the level.
Json SessionEndpoints::memberRecord(const UserRecord &u) const
{
    long long coins = m_ctx.coins.balance(u.id);
    // The cap keeps the index inside the table: 730 coins would give 7 but stay at 5, the last
    // row. The next level is capped likewise, so at the top both names are equal.
    size_t index = std::min<size_t>(std::size(kLevels) - 1, static_cast<size_t>(coins / 100));
    const Level &lev = kLevels[index];
    const Level &next = kLevels[std::min(index + 1, std::size(kLevels) - 1)];
    int exp = static_cast<int>(coins % 100);
    Json j;
    j["id"] = u.id;
    j["userId"] = u.userId;
    j["mesLev"] = lev.lev;
    j["mesLevName"] = lev.name;
    j["nextMesLevName"] = next.name;
    j["mesExp"] = exp;
    j["levMaxExp"] = 100;
    j["expDiffer"] = 100 - exp;
    j["babyName"] = u.babyName;
    j["userIcon"] = u.userIcon;
    j["zurId"] = u.zurId;
    j["levIcon"] = m_ctx.catalogue.image("badge-level");
    j["mesBeans"] = 0;
    j["sign"] = nullptr;
    // The fan, follow and received-like numbers are fixed sample values; likesNumber, by contrast,
    // counts the user's stored favourites.
    j["fansNumber"] = 12;
    j["followNumber"] = 8;
    j["likesNumber"] = static_cast<int>(m_ctx.library.favourites(u.id).size());
    j["getLisksNumber"] = 36;
    j["isVip"] = u.vip ? 1 : 0;
    for (const char *k : {"commentCount", "newFansCount", "newLikeCount", "newMessageCount",
                          "actWorksCount", "totalNewCount", "waitPayCount", "waitDeliverCount",
                          "waitTakeCount", "waitCommentCount", "shopFollow"})
        j[k] = 0;
    j["newCommentCount"] = 0;
    j["goodsCollect"] = 0;
    j["coupons"] = 2;
    j["browseHistory"] = m_ctx.library.historyCount(u.id);
    j["payment"] = 0;
    j["shipment"] = 0;
    // The coin balance is reported twice, here and in "balance", while appleBal stays 0.
    j["androidBal"] = coins;
    j["receveGoods"] = 0;
    j["appleBal"] = 0;
    j["evaluate"] = 0;
    j["refund"] = 0;
    j["balance"] = coins;
    j["badgeInfo"] = nullptr;
    j["realName"] = nullptr;
    return j;
}

// Takes the level fields from memberRecord so that both answers agree on them. This repeats its
// coin, favourites and history lookups on each call.
Json SessionEndpoints::vipRecord(const UserRecord &u) const
{
    Json member = memberRecord(u);
    auto welfare = [this](int id, const char *code, const char *name, const char *type,
                          const char *desc) {
        Json w;
        w["privilegeId"] = id;
        w["privilegeCode"] = code;
        w["privilegeName"] = name;
        w["privilegeIcon"] = m_ctx.catalogue.image("badge-vip");
        w["privilegeType"] = type;
        w["privilegeUrl"] = "";
        w["privilegeDesc"] = desc;
        return w;
    };
    Json watch = Json::array({welfare(1, "NO_AD", "免广告", "WATCH", "会员观看无广告"),
                              welfare(2, "FIRST", "抢先看", "WATCH", "新剧集抢先看")});
    Json gifts = Json::array({welfare(3, "COIN", "每月赠币", "WELFARE", "每月赠送 100 祖尔玛币")});
    Json group;
    group["privilegeType"] = "WATCH";
    group["privilegeName"] = "观影特权";
    group["privilegeDesc"] = "会员专享观影权益";
    group["privilegeList"] = watch;
    Json j;
    j["id"] = u.id;
    j["userId"] = u.userId;
    j["mesLev"] = member["mesLev"];
    j["mesLevName"] = member["mesLevName"];
    j["nextMesLevName"] = member["nextMesLevName"];
    j["mesExp"] = member["mesExp"];
    j["levMaxExp"] = member["levMaxExp"];
    j["expDiffer"] = member["expDiffer"];
    j["babyName"] = u.babyName;
    j["userIcon"] = u.userIcon;
    j["levIcon"] = member["levIcon"];
    j["mesBeans"] = 0;
    j["shopFollow"] = 0;
    j["isVip"] = u.vip ? 1 : 0;
    // A user without a VIP expiry gets the account's creation time, so the field still holds a
    // value. Whether VIP is active must be read from isVip.
    j["expireTime"] = u.vipExpire.empty() ? u.createTime : u.vipExpire;
    j["timeBonusAmount"] = 0;
    j["shoppingCouponAmount"] = 2;
    j["viewingTicketAmount"] = u.vip ? 3 : 0;
    j["welfareTicketAmount"] = 0;
    j["giftTicketAmount"] = 0;
    // The two lists differ in shape: this one holds groups, each with an inner privilegeList,
    // while welfarePrivilegeList holds the privileges directly.
    j["privilegeList"] = Json::array({group});
    j["welfarePrivilegeList"] = gifts;
    return j;
}
