/*
 * Implements the non-template reading rules, which turn one JSON member into a C++ value or a
 * reason for failure, and the date parser behind them. Most readers first settle the absent or
 * null case, then check the type, then convert. Reasons carry no location; the record reader adds
 * the path.
 */
#include "core/FieldRule.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace rule {

QString typeName(const Json &value)
{
    // The JSON library calls both kinds "number"; naming them apart gives a useful message such as
    // "expected a decimal, got integer".
    if (value.is_number_integer())
        return QStringLiteral("integer");
    if (value.is_number_float())
        return QStringLiteral("decimal");
    return QString::fromLatin1(value.type_name());
}

Reason expected(const char *what, const Json &value)
{
    return QStringLiteral("expected %1, got %2").arg(QLatin1String(what), typeName(value));
}

Reason TextRule::read(const Json *value, QString &out) const
{
    // Cleared first, so a reused target never keeps an old value after a missing or wrong input.
    out.clear();
    if (isMissing(value))
        return {};
    if (!value->is_string())
        return expected("text", *value);
    out = toQString(*value);
    return {};
}

Reason TextRequiredRule::read(const Json *value, QString &out) const
{
    // Only absence and null are refused here; an empty text "" passes.
    if (isMissing(value))
        return QStringLiteral("missing text");
    return text.read(value, out);
}

Reason DecimalRule::read(const Json *value, double &out) const
{
    out = 0.0;
    if (isMissing(value))
        return {};
    // 30.5 and 30.0 pass, but 30 is parsed as an integer and fails.
    if (!value->is_number_float())
        return expected("a decimal", *value);
    out = value->get<double>();
    return {};
}

Reason LooseRule::read(const Json *value, Json &out) const
{
    out = isMissing(value) ? Json("") : *value;
    return {};
}

Reason TextFormRule::read(const Json *value, QString &out) const
{
    if (isMissing(value))
        out = QStringLiteral("null");
    else if (value->is_string())
        out = toQString(*value);
    else
        out = QString::fromStdString(value->dump());
    return {};
}

Reason AnyRule::read(const Json *value, Json &out) const
{
    out = value ? *value : Json();
    return {};
}

Reason DateRequiredRule::read(const Json *value, QDateTime &out) const
{
    if (isMissing(value))
        return QStringLiteral("missing date");
    if (!value->is_string())
        return expected("a date text", *value);
    const auto parsed = parseDateTime(toQString(*value));
    if (!parsed)
        return QStringLiteral("unreadable date");
    // Assigned only on success; on any failure the target keeps its former value.
    out = *parsed;
    return {};
}

Json DateRequiredRule::write(const QDateTime &value) const
{
    if (dayOnly)
        return toJsonText(value.date().toString(QStringLiteral("yyyy-MM-dd")));
    // Local times are written without a zone, so reading them back gives the same clock time.
    // Others are converted to UTC: 10:11:12 at +08:00 becomes 02:11:12.000Z.
    if (value.timeSpec() == Qt::LocalTime)
        return toJsonText(value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
    return toJsonText(value.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")));
}

namespace {
// Absent or null leaves `out` empty; a value of another type is an error.
template <class T, class IsType, class Convert>
Reason readOptional(const Json *value, std::optional<T> &out, IsType isType, const char *what, Convert convert)
{
    out.reset();
    if (isMissing(value))
        return {};
    if (!isType(*value))
        return expected(what, *value);
    out = convert(*value);
    return {};
}
} // namespace

Reason OptionalRule::read(const Json *value, std::optional<QString> &out) const
{
    return readOptional(value, out, [](const Json &v) { return v.is_string(); }, "text",
                        [](const Json &v) { return toQString(v); });
}

Reason OptionalRule::read(const Json *value, std::optional<double> &out) const
{
    // Accepts integers as well, so 30 reads as 30.0 here although DecimalRule refuses it.
    return readOptional(value, out, [](const Json &v) { return v.is_number(); }, "a number",
                        [](const Json &v) { return v.get<double>(); });
}

Reason OptionalRule::read(const Json *value, std::optional<bool> &out) const
{
    return readOptional(value, out, [](const Json &v) { return v.is_boolean(); }, "a boolean",
                        [](const Json &v) { return v.get<bool>(); });
}

std::optional<QDateTime> parseDateTime(const QString &text)
{
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction and 8 the zone. Changing the
    // brackets shifts the numbers used below.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})(?:[T ](\d{2}):(\d{2})(?::(\d{2})(?:\.(\d{1,9}))?)?)?)"
        R"((Z|[+-]\d{2}:?\d{2})?$)"));
    const auto m = pattern.match(text);
    if (!m.hasMatch())
        return {};
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    // Pads or cuts the fraction to three digits: ".5" gives 500 ms, ".123456" gives 123, and none
    // gives 0.
    const int ms = m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // Groups that did not match convert to 0, so a date alone means midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), ms);
    // The pattern checks digits only; this rejects values such as 2023-02-30 or 25:00.
    if (!date.isValid() || !time.isValid())
        return {};
    const QString zone = m.captured(8);
    // Without a zone the text is taken as local time.
    if (zone.isEmpty())
        return QDateTime(date, time);
    if (zone == QLatin1String("Z"))
        return QDateTime(date, time, QTimeZone::utc());
    QString digits = zone.mid(1);
    digits.remove(QLatin1Char(':'));
    // Offset in seconds: "+05:30" leaves "0530", and (5 * 60 + 30) * 60 = 19800; a minus sign
    // negates it.
    const int offset = (digits.left(2).toInt() * 60 + digits.mid(2).toInt()) * 60;
    return QDateTime(date, time, QTimeZone(zone.startsWith(QLatin1Char('-')) ? -offset : offset));
}

} // namespace rule
