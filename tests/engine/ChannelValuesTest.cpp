/*
 * Checks the conversion between channel values and QVariants with one table of expected pairs for
 * each direction. The directions need separate tables because they are not mirror images: several
 * variant types collapse into one channel type, and map keys turn into text on the way to Qt. The
 * printers at the top make a failed comparison readable.
 */
#include "ChannelValues.h"

#include <QByteArray>
#include <QDebug>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this overload by the argument's type and uses it when a comparison fails.
static void PrintTo(const EncodableValue &value, std::ostream *out)
{
    *out << value.debugString();
}

static void PrintTo(const QVariant &value, std::ostream *out)
{
    QString text;
    // The temporary QDebug is destroyed at the end of this statement, which flushes its output
    // into text before the next line reads it.
    QDebug(&text) << value;
    *out << text.toStdString();
}

namespace {
// A kind of value, as it crosses a channel and as Qt holds it.
struct Kind
{
    const char *name;
    EncodableValue channel;
    QVariant qt;
};
} // namespace

TEST(ChannelValues, EveryKindBecomesAVariantOfItsType)
{
    // Starts with a zero byte, so a conversion that treated the bytes as a C string would lose all
    // three. It also serves below as a map key that has no text form.
    const EncodableBytes bytes{0x00, 0xff, 0x41};
    const Kind kinds[] = {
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
    for (const Kind &kind : kinds) {
        // A failed EXPECT does not stop the loop, so this name tells which row a message belongs
        // to.
        SCOPED_TRACE(kind.name);
        const QVariant actual = channelvalues::toVariant(kind.channel);
        // The type is compared on its own because QVariant's == converts between numeric types: an
        // int 1 equals a qlonglong 1, and a wrong width would pass unnoticed.
        EXPECT_EQ(actual.typeId(), kind.qt.typeId()) << actual.typeName();
        EXPECT_EQ(actual, kind.qt);
    }
}

TEST(ChannelValues, EveryVariantKindBecomesAChannelValue)
{
    // 4000000000 is past the int32 maximum of 2147483647, so the unsigned row expects an int64.
    // The float 1.5 is exact in binary, so widening it to double leaves nothing to round. An
    // invalid variant and a nullptr one both become null and cannot be told apart afterwards.
    const Kind kinds[] = {
        {"invalid", EncodableValue(), QVariant()},
        {"null", EncodableValue(), QVariant::fromValue(nullptr)},
        {"bool", EncodableValue(false), QVariant(false)},
        {"int", EncodableValue(int32_t(-3)), QVariant(int(-3))},
        {"unsigned", EncodableValue(int64_t(4000000000)), QVariant(4000000000u)},
        {"long long", EncodableValue(int64_t(1) << 40), QVariant(qlonglong(1) << 40)},
        {"double", EncodableValue(0.25), QVariant(0.25)},
        {"float", EncodableValue(1.5), QVariant(1.5f)},
        {"bytes", EncodableValue(EncodableBytes{'a', 'b'}), QVariant(QByteArray("ab"))},
        {"string list", EncodableValue(EncodableList{"x", "y"}), QVariant(QStringList{"x", "y"})},
        {"map", EncodableValue(EncodableMap{{"a", int32_t(1)}, {"b", EncodableList{true}}}),
         QVariant(QVariantMap{{"a", 1}, {"b", QVariantList{true}}})},
        {"anything else as its text", EncodableValue(std::string("https://example.org/a")),
         QVariant(QUrl(QStringLiteral("https://example.org/a")))},
    };
    for (const Kind &kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(channelvalues::fromVariant(kind.qt), kind.channel);
    }
}
