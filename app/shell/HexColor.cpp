/*
 * Parses the text once, in the constructor, and keeps the number or nothing; color() and isValid()
 * only read that result.
 */
#include "shell/HexColor.h"

HexColor::HexColor(const QString &hex)
    : m_value(getColorFromHex(hex))
{
}

QColor HexColor::color() const
{
    return m_value ? QColor::fromRgba(*m_value) : QColor(Qt::transparent);
}

std::optional<quint32> HexColor::getColorFromHex(const QString &hex)
{
    QString text = hex.toUpper();
    text.remove(QLatin1Char('#'));
    // "#1a2b3c" has become "1A2B3C" here and turns into "FF1A2B3C", that is 0xFF1A2B3C; eight
    // digits keep their own alpha and just fill 32 bits.
    if (text.size() == 6)
        text.prepend(QStringLiteral("FF"));
    if (text.isEmpty() || text.size() > 8)
        return std::nullopt;
    bool ok = false;
    const quint32 value = text.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return value;
}
