#include "ChannelValues.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

static void PrintTo(const EncodableValue &value, std::ostream *out)
{
    *out << value.debugString();
}

TEST(ChannelValues, EveryKindBecomesAVariantOfItsType)
{
    struct Row
    {
        const char *kind;
        EncodableValue value;
        QVariant expected;
    };
    const EncodableBytes bytes{0x00, 0xff, 0x41};
    const Row rows[] = {
        {"null", EncodableValue(), QVariant()},
        {"bool", EncodableValue(true), QVariant(true)},
        {"int32", EncodableValue(int32_t(-7)), QVariant(int(-7))},
        {"int64", EncodableValue(int64_t(1) << 40), QVariant(qlonglong(1) << 40)},
        {"double", EncodableValue(2.5), QVariant(2.5)},
        {"string", EncodableValue(std::string("小明 ok")), QVariant(QStringLiteral("小明 ok"))},
        {"bytes", EncodableValue(bytes), QVariant(QByteArray("\x00\xff\x41", 3))},
        {"list", EncodableValue(EncodableList{int32_t(1), "a", EncodableList{}}),
         QVariant(QVariantList{1, QStringLiteral("a"), QVariantList{}})},
        {"map", EncodableValue(EncodableMap{{"token", "t"}, {"n", EncodableMap{{"x", 1.5}}}}),
         QVariant(QVariantMap{{"token", "t"}, {"n", QVariantMap{{"x", 1.5}}}})},
        {"number and bool keys as text",
         EncodableValue(EncodableMap{{int32_t(5), "five"}, {int64_t(1) << 33, "big"}, {true, "yes"}, {0.5, "half"}}),
         QVariant(QVariantMap{{"5", "five"}, {"8589934592", "big"}, {"true", "yes"}, {"0.5", "half"}})},
        {"keys with no text left out",
         EncodableValue(EncodableMap{{EncodableValue(), "null"}, {EncodableList{"a"}, "list"},
                                     {EncodableMap{{"k", "v"}}, "map"}, {bytes, "bytes"}, {"kept", "yes"}}),
         QVariant(QVariantMap{{"kept", "yes"}})},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        const QVariant actual = channelvalues::toVariant(row.value);
        EXPECT_EQ(actual.typeId(), row.expected.typeId()) << actual.typeName();
        EXPECT_EQ(actual, row.expected);
    }
}

TEST(ChannelValues, EveryVariantKindBecomesAChannelValue)
{
    struct Row
    {
        const char *kind;
        QVariant value;
        EncodableValue expected;
    };
    const Row rows[] = {
        {"invalid", QVariant(), EncodableValue()},
        {"null", QVariant::fromValue(nullptr), EncodableValue()},
        {"bool", QVariant(false), EncodableValue(false)},
        {"int", QVariant(int(-3)), EncodableValue(int32_t(-3))},
        {"unsigned", QVariant(4000000000u), EncodableValue(int64_t(4000000000))},
        {"long long", QVariant(qlonglong(1) << 40), EncodableValue(int64_t(1) << 40)},
        {"double", QVariant(0.25), EncodableValue(0.25)},
        {"float", QVariant(1.5f), EncodableValue(1.5)},
        {"bytes", QVariant(QByteArray("ab")), EncodableValue(EncodableBytes{'a', 'b'})},
        {"string list", QVariant(QStringList{"x", "y"}), EncodableValue(EncodableList{"x", "y"})},
        {"map", QVariant(QVariantMap{{"a", 1}, {"b", QVariantList{true}}}),
         EncodableValue(EncodableMap{{"a", int32_t(1)}, {"b", EncodableList{true}}})},
        {"anything else as its text", QVariant(QUrl(QStringLiteral("https://example.org/a"))),
         EncodableValue(std::string("https://example.org/a"))},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(channelvalues::fromVariant(row.value), row.expected);
    }
}
