#pragma once

#include <QColor>
#include <QString>

#include <optional>

// An ARGB colour from six hex digits (made opaque) or eight (own alpha),
// with or without '#', in either case. Malformed text is reported, not thrown.
class HexColor
{
public:
    explicit HexColor(const QString &hex);

    bool isValid() const { return m_value.has_value(); }
    // The colour; transparent when the text was malformed.
    QColor color() const;
    std::optional<quint32> argb() const { return m_value; }

    // _getColorFromHex: nullopt for text that is not hexadecimal.
    static std::optional<quint32> getColorFromHex(const QString &hex);

private:
    std::optional<quint32> m_value;
};
