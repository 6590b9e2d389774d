/*
 * Checks what the service remembers for a user between calls: favourites, coins, paid lessons,
 * daily sign-ins, medals, reservations and watch history. The tests sign in for a token, change
 * something through one endpoint and read it back, often through another, so a change must be
 * stored and not merely acknowledged. Two tests also restart the service and go on with the token
 * they had before. The order test relies on lele having enough coins for a lesson and doudou
 * having too few.
 */
#include "ServiceFixture.h"

using Json = nlohmann::ordered_json;

class State : public ServiceFixture {
protected:
    // An answer without an amount gives -1, which cannot be mistaken for an empty account. The
    // status is checked with EXPECT because the fatal ASSERT macros need a function that returns
    // void.
    long long coins(const std::string &token)
    {
        auto r = api->get("/api/v1/coin", Json{{"name", "ZurMaCoin"}}, token);
        EXPECT_EQ(r.status, 200) << r.body;
        return r.json.value("amount", -1LL);
    }
};

TEST_F(State, FavouriteAndTokenSurviveARestart)
{
    std::string token = api->login("doudou");
    auto collected = [&](const std::string &episode) {
        auto r = api->post("/common/queryResItemDetail/v2", Json{{"resId", episode}}, token);
        EXPECT_EQ(r.msgCd(), "00000") << r.body;
        return r.envelopeBody().value("programCollectStatus", false);
    };
    // The favourite is set through episode e02 but read through e01 and e05, as it belongs to the
    // whole programme. An enable of 1 adds it and 0 takes it away.
    auto toggle = [&](int enable) {
        return api->post("/urm/collectOption",
                         Json{{"associatedId", "p-star-e02"}, {"userId", nullptr}, {"title", "星星幼儿园"},
                              {"resUrl", ""}, {"descript", ""}, {"colType", "4"}, {"enable", enable}},
                         token);
    };
    EXPECT_FALSE(collected("p-star-e01"));
    ASSERT_EQ(toggle(1).msgCd(), "00000");

    // The token was issued before the restart and is used after it, so the session has to outlive
    // the process along with the favourite.
    restart();
    EXPECT_TRUE(collected("p-star-e01")) << "a programme is collected as a whole";
    EXPECT_TRUE(collected("p-star-e05"));
    ASSERT_EQ(toggle(0).msgCd(), "00000");
    EXPECT_FALSE(collected("p-star-e01"));
}

TEST_F(State, CourseOrderIsPaidWithCoins)
{
    std::string token = api->login("lele");
    const long long before = coins(token);
    ASSERT_GE(before, 30);
    auto order = [&](const std::string &t, const std::string &goods, const std::string &sms) {
        return api->post("/mer/createOrder",
                         Json{{"orderType", "COURSE"}, {"payFrom", "0"}, {"payType", "ANDROID"},
                              {"smsCode", sms},
                              {"orderGoods", Json::array({Json{{"goodsId", goods}, {"goodsNum", "1"}}})}},
                         t);
    };
    auto detail = [&](const std::string &t) {
        return api->post("/mer/getKnowledgeDetails/v1", Json{{"knowledgeId", "kn1002"}}, t).envelopeBody();
    };
    // The code sent to the user's phone for the next order.
    auto orderCode = [&](const std::string &t, const std::string &phone) {
        // The token decides who is sent the code, while the phone serves only to look it up, so
        // both must belong to the same user.
        EXPECT_EQ(api->post("/mer/sendOrderSmsCode", nullptr, t).msgCd(), "00000");
        return api->send("GET", "/dev/sms?purpose=order&phone=" + phone, "", std::nullopt).json.value("code", "");
    };
    Json lesson = detail(token);
    EXPECT_EQ(lesson["needPay"], 1);
    EXPECT_EQ(lesson["alreadyBuy"], false);
    // The price is read from the answer, so the sums below hold for another price too, as long as
    // lele can pay it and doudou cannot.
    const long long price = lesson["merGoodsOfKnowledge"]["salesPrice"];

    std::string code = orderCode(token, "13800138000");
    ASSERT_EQ(code.size(), 6u);
    // Neither a wrong code nor an order for a free lesson may cost coins or use up the right code,
    // which pays for kn1002 further down.
    EXPECT_EQ(order(token, "kn1002", code == "123456" ? "654321" : "123456").msgCd(), "MER00002");
    EXPECT_EQ(order(token, "kn1001", code).msgCd(), "MER00004");  // a free lesson
    EXPECT_EQ(coins(token), before);

    auto paid = order(token, "kn1002", code);
    ASSERT_EQ(paid.msgCd(), "00000") << paid.body;
    EXPECT_FALSE(paid.envelopeBody().is_null());
    // The payment has to show in the coin balance, in the account query and in the lesson's own
    // record.
    EXPECT_EQ(coins(token), before - price);
    EXPECT_EQ(api->post("/acm/queryAc", nullptr, token).envelopeBody()["androidBal"], before - price);
    EXPECT_EQ(detail(token)["alreadyBuy"], true);
    // The spent code is refused before the service looks at the lesson, hence MER00002. With a
    // fresh code the same order gets as far as MER00003, for a lesson already bought. The fresh
    // code can be had at once because the limit of one a minute holds only while a code is unused.
    EXPECT_EQ(order(token, "kn1002", code).msgCd(), "MER00002") << "the code was used";
    EXPECT_EQ(order(token, "kn1002", orderCode(token, "13800138000")).msgCd(), "MER00003");
    EXPECT_EQ(coins(token), before - price);

    auto expenses = api->get("/api/v1/coin/detail",
                             Json{{"name", "ZurMaCoin"}, {"count", "1000"}, {"variation", "expense"}}, token);
    ASSERT_EQ(expenses.status, 200);
    // A single entry shows that the refused orders left nothing in the list. It holds the change
    // as a negative number and the balance after it: a price of 30 paid from 100 would give -30
    // and 70.
    ASSERT_EQ(expenses.json.size(), 1u) << expenses.body;
    EXPECT_EQ(expenses.json[0]["variate"], -price);
    EXPECT_EQ(expenses.json[0]["balance"], before - price);

    std::string poor = api->login("doudou");  // 20 coins
    const long long poorBefore = coins(poor);
    ASSERT_LT(poorBefore, price);
    EXPECT_EQ(order(poor, "kn1002", code).msgCd(), "MER00002") << "another user's code";
    // This code is valid, so the order reaches the balance check and fails there with ACM00001.
    EXPECT_EQ(order(poor, "kn1002", orderCode(poor, "13900139000")).msgCd(), "ACM00001");
    EXPECT_EQ(coins(poor), poorBefore);
    EXPECT_EQ(detail(poor)["alreadyBuy"], false);
}

TEST_F(State, SignInOncePerDayForTodayOnly)
{
    std::string token = api->login("doudou");
    auto week = api->get("/api/v1/task/signin", Json{{"period", "thisWeek"}}, token);
    ASSERT_EQ(week.status, 200);
    ASSERT_EQ(week.json.size(), 7u);
    EXPECT_EQ(week.json[0]["weekday"], "Monday");
    EXPECT_EQ(week.json[6]["weekday"], "Sunday");

    // Today's slot is the one that signs in; its neighbours are refused.
    std::string today;
    long long reward = 0;
    const long long before = coins(token);
    auto signIn = [&](const std::string &date) {
        return api->post("/api/v1/task/signin", Json{{"date", date}}, token);
    };
    // The test does not work out today's date. It tries the slots in turn and lets the service
    // pick, so the test's own clock and time zone play no part. The HTTP status is 200 either way;
    // the outcome is in result, as text: "200" for today and "400" for another day.
    for (const auto &slot : week.json) {
        auto r = signIn(slot["date"]);
        ASSERT_EQ(r.status, 200) << r.body;
        if (r.json["result"] == "200") {
            EXPECT_TRUE(today.empty()) << "two slots accepted";
            today = slot["date"];
            reward = slot["rewardCoinAmount"];
        } else {
            EXPECT_EQ(r.json["result"], "400") << slot["date"];
        }
    }
    ASSERT_FALSE(today.empty());
    // A repeat on the same day gets its own result, "202", and must not add the reward a second
    // time.
    EXPECT_EQ(signIn(today).json["result"], "202");
    EXPECT_EQ(coins(token), before + reward);
    // The text has the shape of a date but a month of 13 and a day of 45. Unlike a wrong day, this
    // is refused through the HTTP status.
    EXPECT_EQ(signIn("2024-13-45").status, 400);

    auto again = api->get("/api/v1/task/signin", Json{{"period", "thisWeek"}}, token);
    for (const auto &slot : again.json)
        EXPECT_EQ(slot["isCompleted"], slot["date"] == today);
    auto tasks = api->get("/api/v1/task/center", nullptr, token);
    ASSERT_EQ(tasks.status, 200);
    // The sign-in also marks the first entry of the task list as done.
    EXPECT_EQ(tasks.json[0]["isCompleted"], true);
}

TEST_F(State, OnlyAnEarnedMedalCanBeWorn)
{
    std::string token = api->login("doudou");
    auto wall = [&] { return api->get("/api/v1/medal/wall", nullptr, token).json.at("medals"); };
    auto wear = [&](const std::string &seq) {
        return api->put("/api/v1/medal/wearing", Json{{"medalSeqs", Json::array({seq})}}, token);
    };
    Json medals = wall();
    ASSERT_GE(medals.size(), 6u);
    EXPECT_EQ(medals[6]["isGotted"], false);  // the member medal
    // Medal 7 exists but has not been earned, which gives 400, while 42 is no medal at all and
    // gives 404.
    EXPECT_EQ(wear("7").status, 400);
    EXPECT_EQ(wear("42").status, 404);

    // Signing in earns the sign-in medal, which can then be worn.
    auto week = api->get("/api/v1/task/signin", Json{{"period", "thisWeek"}}, token).json;
    // Just one slot is today's, and the service refuses the others, so the answers need no check
    // here.
    for (const auto &slot : week)
        api->post("/api/v1/task/signin", Json{{"date", slot["date"]}}, token);
    ASSERT_EQ(wear("2").status, 200);
    // Medals are sent as text but listed with a numeric seq, so the comparison is with the number
    // 2.
    for (const auto &m : wall())
        EXPECT_EQ(m["isWearing"], m["seq"] == 2) << m["seq"];
}

TEST_F(State, ReservationsAndWatchHistoryFollowTheUser)
{
    std::string token = api->login("doudou");
    // Looks the section up by its blockIndex, so its place on the page may change. The text
    // "missing" makes a vanished section show up as a readable mismatch.
    auto reserveButton = [&] {
        auto page = api->post("/mkt/block/getByIndex",
                              Json{{"version", "0"}, {"blockIndex", "NEW_APP_HOME_PAGE"}, {"parentId", "0"}},
                              token);
        for (const auto &section : page.envelopeBody()["children"])
            if (section["blockIndex"] == "NEW_APP_HOME_MMRT")
                return section["blockItems"][0]["itemTag"].get<std::string>();
        return std::string("missing");
    };
    EXPECT_EQ(reserveButton(), "预约");
    // The programme p-panda cannot be reserved. The accepted reservation for p-forest then has to
    // change the tag on this user's home page.
    EXPECT_EQ(api->post("/mkt/addMyProgramReservation", Json{{"progamId", "p-panda"}}, token).msgCd(),
              "MKT00406");
    ASSERT_EQ(api->post("/mkt/addMyProgramReservation", Json{{"progamId", "p-forest"}}, token).msgCd(),
              "00000");
    EXPECT_EQ(reserveButton(), "已预约");

    auto history = [&] {
        return api->post("/mkt/playHistory", Json{{"pageNum", 1}, {"pageSize", 6}, {"recommendStatus", 1}},
                         token)
            .envelopeBody()["videos"];
    };
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(api->post("/urm/addVideoRecord", Json{{"videoId", "aly-nope"}, {"playTime", 3}}, token).msgCd(),
              "VIDEO00404");
    ASSERT_EQ(api->post("/urm/addVideoRecord", Json{{"videoId", "aly-p-dragon-e02"}, {"playTime", 3}}, token)
                  .msgCd(),
              "00000");
    Json videos = history();
    // Two records were sent, so a single entry shows that the refused one left nothing behind. The
    // video was recorded as aly-p-dragon-e02 but is listed under p-dragon-e02.
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["videoId"], "p-dragon-e02");
    EXPECT_EQ(videos[0]["playTime"], 3);
    EXPECT_EQ(videos[0]["bundleType"], 0);
}

TEST_F(State, OwnListsPageAndForgetAcrossARestart)
{
    std::string token = api->login("doudou");
    auto star = [&](const std::string &id, const char *colType) {
        return api->post("/urm/collectOption",
                         Json{{"associatedId", id}, {"colType", colType}, {"enable", 1}}, token).msgCd();
    };
    auto favourites = [&](int pageNum, int pageSize) {
        auto r = api->post("/urm/queryCollectList", Json{{"pageNum", pageNum}, {"pageSize", pageSize}}, token);
        EXPECT_EQ(r.msgCd(), "00000") << r.body;
        return r.envelopeBody();
    };
    auto history = [&] {
        Json ids = Json::array();
        // The body is kept in a local so that it lives as long as the loop below runs over its
        // videos.
        const Json body = api->post("/mkt/playHistory", Json{{"pageNum", 1}, {"pageSize", 10}}, token).envelopeBody();
        for (const Json &v : body["videos"])
            ids.push_back(v["alyId"]);
        return ids;
    };
    // The order of these calls matters, as the list gives the newest favourite first.
    ASSERT_EQ(star("p-dragon-e03", "4"), "00000");
    ASSERT_EQ(star("kn1002", "1"), "00000");
    ASSERT_EQ(star("p-star", "4"), "00000");
    for (const char *aly : {"aly-p-star-e01", "aly-p-star-e02"})
        ASSERT_EQ(api->post("/urm/addVideoRecord", Json{{"videoId", aly}, {"playTime", 7}}, token).msgCd(), "00000");

    // Three favourites at two a page: the first page holds p-star and kn1002, the second p-dragon.
    // The total counts the whole list and not the page.
    Json first = favourites(1, 2);
    EXPECT_EQ(first["total"], 3);
    ASSERT_EQ(first["resItems"].size(), 2u);
    EXPECT_EQ(first["resItems"][0]["associatedId"], "p-star");
    EXPECT_EQ(first["resItems"][0]["title"], "星星幼儿园");
    EXPECT_EQ(first["resItems"][1]["associatedId"], "kn1002");
    EXPECT_EQ(first["resItems"][1]["colType"], "1");
    EXPECT_EQ(favourites(2, 2)["resItems"][0]["associatedId"], "p-dragon") << "an episode stars its programme";

    auto forget = [&](const std::string &aly) {
        return api->post("/urm/deleteVideoRecord", Json{{"videoId", aly}}, token).msgCd();
    };
    ASSERT_EQ(forget("aly-p-star-e01"), "00000");
    EXPECT_EQ(forget("aly-p-star-e01"), "00000") << "gone already counts as removed";
    // A video that is already gone is fine, but a request without a videoId is refused.
    EXPECT_EQ(api->post("/urm/deleteVideoRecord", Json::object(), token).msgCd(), "VALID00001");

    // A restart follows both the removal and the clearing, so neither may live in memory alone.
    // The first leaves just the second episode, the other an empty list.
    restart();
    EXPECT_EQ(favourites(1, 10)["total"], 3);
    EXPECT_EQ(history(), Json::array({"aly-p-star-e02"}));
    ASSERT_EQ(api->post("/urm/clearVideoRecord", Json::object(), token).msgCd(), "00000");
    restart();
    EXPECT_EQ(history(), Json::array());
}
