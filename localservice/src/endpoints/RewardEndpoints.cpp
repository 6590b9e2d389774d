/*
 * Answers for coins, daily sign-in, tasks and medals by joining two sources: the catalogue's
 * rewards data says what exists and what it pays, and the user's stores say what has been done.
 * Sign-in and the task list both take today's reward from weekRewards by Clock's weekday index, so
 * they name the same amount. medalWall and wear both decide through earned(), so a medal shown as
 * won can also be worn. The development routes find a user by login and grant medals or post
 * coins.
 */
#include "RewardEndpoints.h"

#include "Clock.h"
#include "ParamValidator.h"
#include "ServiceError.h"

#include <SQLiteCpp/Transaction.h>

#include <algorithm>
#include <ctime>

namespace {

using Json = nlohmann::ordered_json;

// Monday comes first. week() uses one index for this table, weekRewards and the distance from
// Clock::weekdayIndex, so the three must keep the same order.
const char *const kWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                 "Friday", "Saturday", "Sunday"};

// The outcome travels as text in result, which lets signIn refuse with "400" or "202" in a normal
// reply instead of throwing.
Json answer(const char *result, const std::string &message)
{
    Json j;
    j["result"] = result;
    j["message"] = message;
    return j;
}

// Whole seconds are enough, as the text stops at minutes; it is in the host's local time zone.
// localtime_r fills the caller's own tm, so concurrent calls do not share a buffer as they could
// with localtime.
std::string minuteText(long long ms)
{
    std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &tm);
    return buf;
}

} // namespace

RewardEndpoints::RewardEndpoints(ServiceContext &ctx)
    : m_ctx(ctx)
{
}

void RewardEndpoints::addTo(RouteTable &t)
{
    using P = ParamType;
    t.catalogue(Method::Get, "/api/v1/layout/pages/taskcenter", Access::Public, {},
                [this](RequestContext &) { return layout("taskcenter"); });
    t.catalogue(Method::Get, "/api/v1/layout/pages/coindetail", Access::Public, {},
                [this](RequestContext &) { return layout("coindetail"); });
    t.catalogue(Method::Get, "/api/v1/coin", Access::User, {{"name", P::Text}},
                [this](RequestContext &c) { return coin(c); });
    t.catalogue(Method::Get, "/api/v1/coin/detail", Access::User,
                {{"name", P::Text}, {"count", P::Int, false}, {"variation", P::Text, false}},
                [this](RequestContext &c) { return ledger(c); });
    t.catalogue(Method::Get, "/api/v1/task/signin", Access::User, {{"period", P::Text}},
                [this](RequestContext &c) { return week(c); });
    t.catalogue(Method::Post, "/api/v1/task/signin", Access::User, {{"date", P::Text}},
                [this](RequestContext &c) { return signIn(c); });
    t.catalogue(Method::Get, "/api/v1/task/center", Access::User, {},
                [this](RequestContext &c) { return tasks(c); });
    // medalWall returns JSON, so the explicit return type is what makes this lambda yield a Reply.
    t.catalogue(Method::Get, "/api/v1/medal/wall", Access::User, {},
                [this](RequestContext &c) -> Reply { return medalWall(c.requireUser()); });
    t.catalogue(Method::Put, "/api/v1/medal/wearing", Access::User, {{"medalSeqs", P::List}},
                [this](RequestContext &c) { return wear(c); });
    t.dev(Method::Post, "/dev/earn/medal", {{"user", P::Text}, {"seq", P::Int}},
          [this](RequestContext &c) { return earnMedal(c); });
    t.dev(Method::Post, "/dev/earn/coins",
          {{"user", P::Text}, {"amount", P::Int}, {"description", P::Text, false}},
          [this](RequestContext &c) { return earnCoins(c); });
}

Reply RewardEndpoints::layout(const std::string &name) const
{
    // The names given in addTo are keys under layouts; at() throws if the catalogue has no such
    // entry.
    const Json &def = m_ctx.catalogue.rewards().at("layouts").at(name);
    const Catalogue &cat = m_ctx.catalogue;
    Json j;
    j["createTime"] = 1714528800000LL;
    j["updateTime"] = 1714528800000LL;
    j["id"] = def.at("id");
    j["pageId"] = def.at("pageId");
    j["title"] = def.at("title");
    j["bgImageTop"] = cat.image(def.at("bgImageTop").get<std::string>());
    j["bgImageBottom"] = cat.image(def.at("bgImageBottom").get<std::string>());
    j["bgColor"] = def.at("bgColor");
    j["paddingTop"] = 0;
    j["paddingBottom"] = 0;
    j["shareTitle"] = def.at("title");
    j["shareDesc"] = "做任务赢祖尔玛币";
    j["shareCover"] = cat.image("coins-header");
    j["shareUrl"] = cat.base() + "/h5/coins/share.html";
    j["shareBtnColor"] = "#F9E412";
    j["blockList"] = Json::array();
    // Blocks and cards keep the catalogue's order. A card takes its title, image and eventTarget
    // from there; its other keys are constants, so the client finds the same keys on each card.
    for (const Json &b : def.at("blocks")) {
        Json block;
        block["style"] = b.at("style");
        block["bgImage"] = cat.image(b.at("bgImage").get<std::string>());
        block["bgColor"] = b.at("bgColor");
        block["cardList"] = Json::array();
        for (const Json &c : b.at("cards")) {
            Json card;
            card["title"] = c.at("title");
            card["subTitle"] = "";
            card["titleColor"] = "#FFFFFF";
            card["subTitleColor"] = "#FFFFFF";
            card["bgColor"] = "";
            card["image"] = cat.image(c.at("image").get<std::string>());
            card["video"] = "";
            card["subscript"] = "";
            card["subscriptColor"] = "";
            card["eventType"] = "route";
            card["eventTarget"] = c.at("eventTarget");
            block["cardList"].push_back(card);
        }
        block["imageMap"] = Json::object();
        j["blockList"].push_back(block);
    }
    return j;
}

Reply RewardEndpoints::coin(RequestContext &c)
{
    if (c.text("name") != "ZurMaCoin")
        throw ServiceError("COIN00400", "不支持的币种");
    Json j;
    j["name"] = "ZurMaCoin";
    j["amount"] = m_ctx.coins.balance(c.requireUser().id);
    j["description"] = "祖尔玛币";
    j["date"] = Clock::today();
    return j;
}

Reply RewardEndpoints::ledger(RequestContext &c)
{
    if (c.text("name") != "ZurMaCoin")
        throw ServiceError("COIN00400", "不支持的币种");
    // Empty text is accepted beside income and expense and handed to the ledger as it is; another
    // value is refused before the store is asked.
    std::string variation = c.text("variation");
    if (variation != "" && variation != "income" && variation != "expense")
        throw ServiceError("COIN00400", "variation 只能为空、income 或 expense");
    long long count = std::clamp(c.integer("count", 20), 1LL, 1000LL);
    long long offset = 0;
    // offset arrives as a request header, so the parameter list in addTo does not cover it.
    // Without the header the listing starts at 0.
    std::string header = c.request.get_header_value("offset");
    if (!header.empty()) {
        // Wraps the header as if it were a parameter, to reuse integer() for the parsing. The
        // fallback of -1 lies in the range refused below, and the upper limit keeps the later cast
        // to int within range.
        RequestContext probe{c.request, Json{{"offset", header}}, std::nullopt};
        offset = probe.integer("offset", -1);
        if (offset < 0 || offset > 1000000)
            throw ServiceError("COIN00400", "offset 应为非负整数");
    }
    Json out = Json::array();
    for (const auto &line : m_ctx.coins.ledger(c.requireUser().id, variation,
                                               static_cast<int>(count), static_cast<int>(offset))) {
        Json j;
        j["balance"] = line.balance;
        j["description"] = line.description;
        j["lastUpdatedAt"] = line.createdMs;
        j["variate"] = line.variate;
        // The same instant as lastUpdatedAt, written as local time.
        j["date"] = minuteText(line.createdMs);
        out.push_back(j);
    }
    return out;
}

Reply RewardEndpoints::week(RequestContext &c)
{
    if (c.text("period") != "thisWeek")
        throw ServiceError("TASK00400", "只支持本周签到记录");
    const UserRecord &user = c.requireUser();
    const Json &rewards = m_ctx.catalogue.rewards().at("weekRewards");
    int today = Clock::weekdayIndex();
    Json out = Json::array();
    // Runs from Monday to Sunday around today. On a Wednesday today is 2, so i = 0 asks for offset
    // -2, the Monday, and i = 6 for offset 4, the Sunday. Days still to come are listed too.
    for (int i = 0; i < 7; ++i) {
        std::string day = Clock::dayOffset(i - today);
        Json j;
        j["rewardCoinAmount"] = rewards.at(static_cast<size_t>(i));
        j["weekday"] = kWeekdays[i];
        j["isCompleted"] = m_ctx.achievements.signedIn(user.id, day);
        j["date"] = day;
        out.push_back(j);
    }
    return out;
}

Reply RewardEndpoints::signIn(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    std::string day = c.text("date");
    // A negative result marks text that is not a date, which is an error. A valid date other than
    // today is merely refused in a normal reply, so this test must come first or malformed text
    // would get that milder answer.
    if (Clock::dayStartMs(day) < 0)
        throw ServiceError("TASK00400", "date 应为 yyyy-MM-dd 格式的日期");
    if (day != Clock::today())
        return answer("400", "仅支持当日签到");
    long long reward = m_ctx.catalogue.rewards().at("weekRewards").at(
        static_cast<size_t>(Clock::weekdayIndex()));
    // signIn reports whether this call made the sign-in. On false the method returns before the
    // mailbox is used, so a repeated tap sends no second notice.
    if (!m_ctx.achievements.signIn(user.id, day, reward))
        return answer("202", "今天已经签过了");
    m_ctx.mailbox.post(user.id, Mailbox::kCoin, "签到成功",
                       "今日签到获得 " + std::to_string(reward) + " 祖尔玛币，明天继续来哦。");
    Json j = answer("200", "签到成功");
    j["reward"] = reward;
    return j;
}

Reply RewardEndpoints::tasks(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    const Catalogue &cat = m_ctx.catalogue;
    long long todayReward = cat.rewards().at("weekRewards").at(
        static_cast<size_t>(Clock::weekdayIndex()));
    Json out = Json::array();
    for (const Json &t : cat.rewards().at("tasks")) {
        std::string code = t.at("code").get<std::string>();
        Json j;
        j["name"] = t.at("name");
        j["typeImage"] = cat.image(t.at("typeImage").get<std::string>());
        // The signin task pays what today's weekday is worth; the others pay their fixed reward.
        // The ternary reads reward just for those, so the signin entry can do without one.
        j["rewardCoinAmount"] = code == "signin" ? todayReward : t.at("reward").get<long long>();
        // Completion is asked for today's date, not for the task as a whole.
        j["isCompleted"] = m_ctx.achievements.taskDone(user.id, code, Clock::today());
        j["image"] = cat.image(t.at("image").get<std::string>());
        j["uri"] = t.at("uri");
        j["title"] = t.at("title");
        j["subTitle"] = t.at("subTitle");
        out.push_back(j);
    }
    return out;
}

// Tells whether the user has a medal, either granted and listed in seeded or won by its rule.
// Rules are worked out from current counts, not from a stored grant: with signins and a min of 7,
// six sign-ins give false and seven give true, and a favourites medal goes again when the list
// shrinks below min. min defaults to 1 and vip ignores it. An unknown type can be had only through
// seeded.
bool RewardEndpoints::earned(const UserRecord &user, const Json &medal,
                             const std::set<int64_t> &seeded) const
{
    // Read before seeded is tested, so a granted medal also needs a rule with a type, or at()
    // throws.
    const Json &rule = medal.at("rule");
    std::string type = rule.at("type").get<std::string>();
    long long min = rule.value("min", 1);
    if (seeded.count(medal.at("seq").get<int64_t>()))
        return true;
    if (type == "signins")
        return m_ctx.achievements.signInCount(user.id) >= min;
    if (type == "watched")
        return m_ctx.library.historyCount(user.id) >= min;
    if (type == "favourites")
        return static_cast<long long>(m_ctx.library.favourites(user.id).size()) >= min;
    if (type == "vip")
        return user.vip;
    if (type == "purchases")
        return m_ctx.coins.purchaseCount(user.id) >= min;
    return false;
}

Json RewardEndpoints::medalWall(const UserRecord &user) const
{
    // Fetched once and passed to earned for each medal, which saves a query per entry.
    auto seeded = m_ctx.achievements.earnedMedals(user.id);
    int64_t worn = m_ctx.accounts.wornMedal(user.id);
    Json medals = Json::array();
    for (const Json &m : m_ctx.catalogue.rewards().at("medals")) {
        bool got = earned(user, m, seeded);
        Json j;
        j["alias"] = m.at("alias");
        j["seq"] = m.at("seq");
        j["name"] = m.at("name");
        j["image"] = m_ctx.catalogue.image(m.at("image").get<std::string>());
        j["title"] = m.at("title");
        j["description"] = m.at("description");
        j["isGotted"] = got;
        // The stored choice may name a medal the user no longer has by its rule; it is then not
        // shown as worn, though the choice itself is left alone.
        j["isWearing"] = got && m.at("seq").get<int64_t>() == worn;
        j["url"] = m_ctx.catalogue.base() + "/h5/medal/" + m.at("alias").get<std::string>() + ".html";
        medals.push_back(j);
    }
    Json j;
    j["medals"] = medals;
    return j;
}

Reply RewardEndpoints::wear(RequestContext &c)
{
    const UserRecord &user = c.requireUser();
    const Json &seqs = c.params.at("medalSeqs");
    // Exactly one integer is taken: [3] puts on medal 3, [0] takes the medal off, [] and [3, 4]
    // are refused. The size is tested first because seqs[0] on an empty constant array is
    // undefined.
    if (seqs.size() != 1 || !ParamValidator::fits(seqs[0], ParamType::Int))
        throw ServiceError("MEDAL00400", "medalSeqs 应为一个徽章编号");
    // Reads the element through integer(), the same way ledger reads its header.
    RequestContext probe{c.request, Json{{"seq", seqs[0]}}, std::nullopt};
    int64_t seq = probe.integer("seq");
    // Zero means no medal, so there is nothing to look up or to have earned, and it goes straight
    // to setWornMedal.
    if (seq != 0) {
        auto seeded = m_ctx.achievements.earnedMedals(user.id);
        const Json *medal = nullptr;
        for (const Json &m : m_ctx.catalogue.rewards().at("medals"))
            if (m.at("seq").get<int64_t>() == seq)
                medal = &m;
        if (!medal)
            throw ServiceError("MEDAL00404", "徽章不存在", 404);
        // The medal must exist and be earned before anything is stored, so a refused request keeps
        // the one worn so far.
        if (!earned(user, *medal, seeded))
            throw ServiceError("MEDAL00403", "还没有获得这枚徽章", 400);
    }
    m_ctx.accounts.setWornMedal(user.id, seq);
    Json j = answer("200", seq ? "佩戴成功" : "已取下徽章");
    j["seq"] = seq;
    return j;
}

// Returns a copy of the record and throws when the login is unknown, so callers need no check of
// their own.
UserRecord RewardEndpoints::devUser(RequestContext &c) const
{
    auto user = m_ctx.accounts.byLogin(c.text("user"));
    if (!user)
        throw ServiceError("DEV00404", "用户不存在", 404);
    return *user;
}

Reply RewardEndpoints::earnMedal(RequestContext &c)
{
    const UserRecord user = devUser(c);
    int64_t seq = c.integer("seq");
    const auto &medals = m_ctx.catalogue.rewards().at("medals");
    const auto medal = std::find_if(medals.begin(), medals.end(),
                                    [seq](const Json &m) { return m.at("seq").get<int64_t>() == seq; });
    if (medal == medals.end())
        throw ServiceError("DEV00404", "徽章不存在", 404);
    // Must be asked before earnMedal below: afterwards seq would count as earned and the notice
    // would not go out. Granting the same medal again sends no second notice but still answers
    // earned.
    if (!m_ctx.achievements.earnedMedals(user.id).count(seq))
        m_ctx.mailbox.post(user.id, Mailbox::kMedal, "获得新徽章",
                           "恭喜宝贝获得“" + medal->value("name", std::string()) + "”徽章，快去徽章墙看看吧。");
    m_ctx.achievements.earnMedal(user.id, seq);
    Json j;
    j["user"] = user.userName;
    j["seq"] = seq;
    j["earned"] = true;
    return j;
}

Reply RewardEndpoints::earnCoins(RequestContext &c)
{
    const UserRecord user = devUser(c);
    long long amount = c.integer("amount");
    // A negative amount takes coins away. Both limits are included, so 100000 and -100000 pass;
    // zero is refused.
    if (amount == 0 || amount > 100000 || amount < -100000)
        throw ServiceError("DEV00400", "amount 应为非零整数，绝对值不超过 100000", 400);
    std::string description = c.has("description") ? c.text("description") : "活动奖励";
    // Spans the coin entry and its notice, so an exception before commit rolls back what was
    // written through m_ctx.db.
    SQLite::Transaction tx(m_ctx.db);
    long long balance = m_ctx.coins.post(user.id, amount, description);
    // Only a gain is announced; a deduction changes the balance without a message.
    if (amount > 0)
        m_ctx.mailbox.post(user.id, Mailbox::kCoin, "祖尔玛币到账",
                           description + "：获得 " + std::to_string(amount) + " 祖尔玛币。");
    tx.commit();
    Json j;
    j["user"] = user.userName;
    j["amount"] = amount;
    j["balance"] = balance;
    return j;
}
