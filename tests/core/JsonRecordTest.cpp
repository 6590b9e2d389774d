/*
 * Checks how a record's field table turns JSON into a typed object and back. The main test changes
 * one key of a minimal valid input at a time and compares either the text written back or the path
 * and reason of the error. The other tests cover what a table of single keys cannot show: the
 * order of the output, a second reading of the record's own output, a root that is not an object,
 * and the time zone of dates.
 */
#include "core/JsonRecord.h"

#include <gtest/gtest.h>

namespace {

// Its one required field lets a nested record fail, which shows how error paths are built, as in
// one.id or many[1].id.
struct Inner : JsonRecord<Inner>
{
    qint64 id = 0;
    static constexpr auto fields() { return std::tuple{field("id", &Inner::id, rule::integerRequired)}; }
};

using InnerList = QList<std::shared_ptr<const Inner>>;

// One field per rule, in a deliberately non-alphabetical key order.
struct Sample : JsonRecord<Sample>
{
    QString t;
    QString tReq;
    // The width of the member sets the accepted range. 4294967296 is too large for this int and is
    // refused, while the 64-bit iReq below takes 9007199254740993.
    int i = 0;
    qint64 iReq = 0;
    double n = 0;
    Json l;
    QString s;
    Json a;
    QDateTime d;
    QDateTime day;
    std::shared_ptr<const Inner> one;
    InnerList many;
    // The optional around the list tells an absent list from an empty one: absent or null is left
    // out of the output, while [] is written as [].
    std::optional<InnerList> maybe;
    std::optional<QString> optText;
    std::optional<int> optInt;
    std::optional<double> optNum;
    std::optional<bool> optBool;

    static constexpr auto fields()
    {
        // The order here is the order of the written keys, which
        // WritesTableOrderAndReadsItsOwnOutput compares with a fixed list. A new field has to be
        // added there too.
        return std::tuple{
            field("t", &Sample::t, rule::text),
            field("tReq", &Sample::tReq, rule::textRequired),
            field("i", &Sample::i, rule::integer),
            field("iReq", &Sample::iReq, rule::integerRequired),
            field("n", &Sample::n, rule::decimal),
            field("l", &Sample::l, rule::loose),
            field("s", &Sample::s, rule::textForm),
            field("a", &Sample::a, rule::any),
            field("d", &Sample::d, rule::dateRequired),
            field("day", &Sample::day, rule::dayRequired),
            field("one", &Sample::one, rule::record),
            field("many", &Sample::many, rule::record),
            field("maybe", &Sample::maybe, rule::record, WhenAbsent::Omit),
            field("optText", &Sample::optText, rule::optional),
            field("optInt", &Sample::optInt, rule::optional),
            field("optNum", &Sample::optNum, rule::optional),
            field("optBool", &Sample::optBool, rule::optional, WhenAbsent::Omit),
        };
    }
};

Json minimal()
{
    // Holds just the four required fields, so whatever else appears in the output comes from the
    // rule for an absent value.
    return Json::parse(R"({"tReq": "x", "iReq": 1, "d": "2023-04-05", "day": "2023-04-05"})");
}

// A discarded value marks a missing key because null is itself an input under test, and the two
// can differ: iReq and the other required fields refuse both, but a row has to say which one it
// means.
const Json kAbsent = Json::value_t::discarded;

// The expected result is JSON text, which keeps number kinds visible: 30.0 read by the decimal
// rule is written as 30.0, and optNum turns 2 into 2.0. A null pointer in written means the input
// must be refused, and the last two members are compared in that case alone.
struct Row
{
    const char *key;
    Json input;          // kAbsent removes the key
    const char *written; // toJson()[key] as JSON text, "<omitted>", or nullptr on error
    const char *errorPath = "";
    const char *reason = "";
};

// clang-format off
const Row kRows[] = {
    {"t", kAbsent, R"("")"},
    {"t", nullptr, R"("")"},
    {"t", "abc", R"("abc")"},
    {"t", 5, nullptr, "t", "expected text, got integer"},
    {"tReq", kAbsent, nullptr, "tReq", "missing text"},
    {"tReq", nullptr, nullptr, "tReq", "missing text"},
    {"tReq", true, nullptr, "tReq", "expected text, got boolean"},
    {"tReq", "", R"("")"},
    {"i", kAbsent, "0"},
    {"i", nullptr, "0"},
    {"i", -7, "-7"},
    {"i", 30.0, nullptr, "i", "expected an integer, got decimal"},
    {"i", "3", nullptr, "i", "expected an integer, got string"},
    {"i", 4294967296LL, nullptr, "i", "integer out of range"},
    {"iReq", kAbsent, nullptr, "iReq", "missing integer"},
    {"iReq", 9007199254740993LL, "9007199254740993"},
    {"iReq", 18446744073709551615ULL, nullptr, "iReq", "integer out of range"},
    {"iReq", false, nullptr, "iReq", "expected an integer, got boolean"},
    {"n", kAbsent, "0.0"},
    {"n", 30.0, "30.0"},
    {"n", 30, nullptr, "n", "expected a decimal, got integer"},
    {"l", kAbsent, R"("")"},
    {"l", nullptr, R"("")"},
    {"l", 12, "12"},
    {"l", true, "true"},
    {"l", "t", R"("t")"},
    {"s", kAbsent, R"("null")"},
    {"s", nullptr, R"("null")"},
    {"s", 12, R"("12")"},
    {"s", 1.5, R"("1.5")"},
    {"s", true, R"("true")"},
    {"s", "x", R"("x")"},
    {"a", kAbsent, "null"},
    {"a", Json::parse(R"({"k": [1, 2.0]})"), R"({"k":[1,2.0]})"},
    {"d", "2023-04-05 10:11:12", R"("2023-04-05T10:11:12.000")"},
    {"d", "2023-04-05T10:11:12.345678", R"("2023-04-05T10:11:12.345")"},
    {"d", "2023-04-05T10:11", R"("2023-04-05T10:11:00.000")"},
    {"d", "2023-04-05T10:11:12Z", R"("2023-04-05T10:11:12.000Z")"},
    {"d", "2023-02-30", nullptr, "d", "unreadable date"},
    {"d", "05/04/2023", nullptr, "d", "unreadable date"},
    {"d", "", nullptr, "d", "unreadable date"},
    {"d", nullptr, nullptr, "d", "missing date"},
    {"d", 20230405, nullptr, "d", "expected a date text, got integer"},
    {"day", "2023-04-05 23:59:59", R"("2023-04-05")"},
    {"one", kAbsent, "null"},
    {"one", Json::parse(R"({"id": 3, "extra": 1})"), R"({"id":3})"},
    {"one", Json::parse(R"({})"), nullptr, "one.id", "missing integer"},
    {"one", Json::parse("[]"), nullptr, "one", "expected an object, got array"},
    {"many", kAbsent, "[]"},
    {"many", nullptr, "[]"},
    {"many", Json::parse(R"([{"id": 1}, {"id": 2}])"), R"([{"id":1},{"id":2}])"},
    {"many", Json::parse(R"([{"id": 1}, {"id": "2"}])"), nullptr, "many[1].id", "expected an integer, got string"},
    {"many", Json::parse(R"([{"id": 1}, null])"), nullptr, "many[1]", "expected an object, got null"},
    {"many", Json::parse(R"({"id": 1})"), nullptr, "many", "expected a list, got object"},
    {"maybe", kAbsent, "<omitted>"},
    {"maybe", nullptr, "<omitted>"},
    {"maybe", Json::parse("[]"), "[]"},
    {"optText", kAbsent, "null"},
    {"optText", "", R"("")"},
    {"optText", 1, nullptr, "optText", "expected text, got integer"},
    {"optInt", 0, "0"},
    {"optInt", 1.5, nullptr, "optInt", "expected an integer, got decimal"},
    {"optNum", 2, "2.0"},
    {"optNum", "2", nullptr, "optNum", "expected a number, got string"},
    {"optBool", kAbsent, "<omitted>"},
    {"optBool", false, "false"},
    {"optBool", 0, nullptr, "optBool", "expected a boolean, got integer"},
};
// clang-format on

std::string describe(const Row &row)
{
    // Gives the row a readable name in a failure message, such as "iReq <- absent" or "iReq <-
    // null".
    return std::string(row.key) + " <- " + (row.input.is_discarded() ? "absent" : row.input.dump());
}

TEST(JsonRecord, ReadingRules)
{
    for (const Row &row : kRows) {
        SCOPED_TRACE(describe(row));
        // Starts from a fresh minimal input, so one row's change cannot reach the next and an
        // error can be blamed on that row's key.
        Json input = minimal();
        if (row.input.is_discarded())
            input.erase(row.key);
        else
            input[row.key] = row.input;

        const auto parsed = Sample::fromJson(input);
        // A refused input has no record to write, so the row ends here after its path and reason
        // are compared.
        if (!row.written) {
            ASSERT_FALSE(parsed.ok());
            EXPECT_EQ(parsed.error().path.toStdString(), row.errorPath);
            EXPECT_EQ(parsed.error().reason.toStdString(), row.reason);
            continue;
        }
        ASSERT_TRUE(parsed.ok()) << parsed.error().toString().toStdString();
        const Json out = parsed.value()->toJson();
        // Leaving a key out and writing null are different results. An absent optBool has no key
        // at all, while an absent optText is written as null.
        if (std::string(row.written) == "<omitted>")
            EXPECT_FALSE(out.contains(row.key));
        else
            EXPECT_EQ(out.at(row.key).dump(), row.written);
    }
}

TEST(JsonRecord, WritesTableOrderAndReadsItsOwnOutput)
{
    Json input = minimal();
    // The keys are added as many, l, a, which is not the table's order, so the output cannot match
    // by simply following the input.
    input["many"] = Json::parse(R"([{"id": 5}])");
    input["l"] = 7;
    input["a"] = Json::parse(R"({"z": 1, "a": 2})");
    const auto first = Sample::fromJson(input);
    ASSERT_TRUE(first.ok());

    const Json written = first.value()->toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    // Neither maybe nor optBool is listed, since both are absent and marked WhenAbsent::Omit. The
    // other three optionals are absent too but still appear, as null.
    EXPECT_EQ(keys, (std::vector<std::string>{"t", "tReq", "i", "iReq", "n", "l", "s", "a", "d", "day",
                                              "one", "many", "optText", "optInt", "optNum"}));
    // The table orders the record's own keys alone. Inside a free-form value the order of the
    // input is kept, here z before a.
    EXPECT_EQ(written.at("a").dump(), R"({"z":1,"a":2})");

    // The defaults must survive a second reading. The absent s, for example, is written as the
    // text "null", which reads back as that same text and is written unchanged.
    const auto second = Sample::fromJson(written);
    ASSERT_TRUE(second.ok()) << second.error().toString().toStdString();
    EXPECT_EQ(second.value()->toJson(), written);
}

TEST(JsonRecord, RootMustBeAnObject)
{
    for (const char *text : {"null", "[]", "\"x\"", "3"}) {
        const auto parsed = Sample::fromJson(Json::parse(text));
        ASSERT_FALSE(parsed.ok()) << text;
        // The failure lies at the root and not in a field, so the path is empty.
        EXPECT_TRUE(parsed.error().path.isEmpty());
        EXPECT_TRUE(parsed.error().reason.startsWith(QLatin1String("expected an object")));
    }
}

TEST(JsonRecord, DateKeepsLocalCalendarValues)
{
    // The text names no zone, so its numbers are taken as local time and stay the same on a
    // machine in another zone. The fraction .5 is half a second, hence 500 milliseconds.
    const auto d = rule::parseDateTime(QStringLiteral("2024-02-29 07:08:09.5"));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->date(), QDate(2024, 2, 29));
    EXPECT_EQ(d->time(), QTime(7, 8, 9, 500));
    EXPECT_EQ(d->timeSpec(), Qt::LocalTime);

    // With an offset the text names one instant. 07:00 at +08:00 is 23:00 UTC on the day before,
    // so the date moves back to 28 February.
    const auto offset = rule::parseDateTime(QStringLiteral("2024-02-29T07:00:00+08:00"));
    ASSERT_TRUE(offset.has_value());
    EXPECT_EQ(offset->toUTC().time(), QTime(23, 0));
    EXPECT_EQ(offset->toUTC().date(), QDate(2024, 2, 28));
}

} // namespace
