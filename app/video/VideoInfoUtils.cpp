/*
 * Maps a video's commercial type to its card badge and turns lengths into clock text. The label
 * and colour lookups read one constant table, while the pay and VIP checks compare the type string
 * directly. Both time formatters reduce their input to whole seconds and meet in hms(), which pads
 * each part through _timeSupplement().
 */
#include "video/VideoInfoUtils.h"

#include <QHash>

#include <cmath>

namespace {

struct Badge
{
    QString label;
    QStringList colors;
};

const QHash<QString, Badge> &badges()
{
    // Built on the first call and kept, so the iterators that separate badges() calls return
    // belong to the same table and can be compared.
    static const QHash<QString, Badge> table{
        {QStringLiteral("VIPVIDEO"), {QStringLiteral("VIP"), {QStringLiteral("#FFC946")}}},
        {QStringLiteral("TICKETVIDEO"), {QStringLiteral("用券"), {QStringLiteral("#FF7D46")}}},
        {QStringLiteral("FIRSTVIDEO"), {QStringLiteral("VIP抢先看"), {QStringLiteral("#2DC1F4")}}},
        {QStringLiteral("PAYVIDEO"), {QStringLiteral("付费"), {QStringLiteral("#FF7D46")}}},
        {QStringLiteral("EXCVIDEO"), {QStringLiteral("独播"), {QStringLiteral("#0196FB"), QStringLiteral("#0095FC")}}},
        {QStringLiteral("SELFVIDEO"), {QStringLiteral("自制"), {QStringLiteral("#FF920F"), QStringLiteral("#FE4D2D")}}},
        {QStringLiteral("PREMIEREVIDEO"), {QStringLiteral("首播"), {QStringLiteral("#2DC1F4")}}},
    };
    return table;
}

QString hms(qint64 seconds)
{
    // A negative length shows as 00:00:00. Hours are not wrapped at a day: 3725 gives 01:02:05 and
    // 360000 gives 100:00:00.
    seconds = std::max<qint64>(0, seconds);
    return VideoInfoUtils::_timeSupplement(seconds / 3600) + QLatin1Char(':')
        + VideoInfoUtils::_timeSupplement(seconds % 3600 / 60) + QLatin1Char(':')
        + VideoInfoUtils::_timeSupplement(seconds % 60);
}

} // namespace

QString VideoInfoUtils::getLabel(const QString &videoType)
{
    // An unknown type yields a default Badge, hence an empty label.
    return badges().value(videoType).label;
}

QStringList VideoInfoUtils::getLabelBgColor(const QString &videoType)
{
    const auto found = badges().constFind(videoType);
    // An unknown type still gets one colour, although its label is empty.
    return found == badges().constEnd() ? QStringList{QStringLiteral("#E4B659")} : found->colors;
}

bool VideoInfoUtils::isPayVideo(const QString &videoType)
{
    return videoType == QLatin1String("PAYVIDEO");
}

bool VideoInfoUtils::isVipVideo(const QString &videoType)
{
    return videoType == QLatin1String("VIPVIDEO");
}

QString VideoInfoUtils::secondsToFormat(const std::optional<QString> &text)
{
    if (!text)
        return {};
    bool ok = false;
    const double seconds = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(seconds))
        return {};
    return hms(qint64(std::trunc(seconds)));
}

QString VideoInfoUtils::getFormatTime(double milliseconds)
{
    // Unlike secondsToFormat(), an unusable number gives 00:00:00 here and not an empty text.
    if (!std::isfinite(milliseconds))
        return hms(0);
    return hms(qint64(std::trunc(milliseconds / 1000.0)));
}

QString VideoInfoUtils::_timeSupplement(qint64 n)
{
    return n > 9 ? QString::number(n) : QLatin1Char('0') + QString::number(n);
}

#include "moc_VideoInfoUtils.cpp"
