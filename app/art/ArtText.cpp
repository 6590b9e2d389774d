/*
 * Formats numbers as display text, with a special wording for a zero score.
 */
#include "art/ArtText.h"

#include <QLocale>

#include <cmath>

namespace arttext {

QString decimal(double value)
{
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // 99 prints as "99" and gains ".0"; 1e+20, infinity and NaN stay as printed.
    if (std::isfinite(value) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text;
}

QString score(double score)
{
    return score == 0 ? QStringLiteral("暂无评分") : decimal(score);
}

} // namespace arttext
