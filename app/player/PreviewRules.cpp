/*
 * Decides from position, video type and membership which preview notices show, and words them. The
 * functions keep no state: the caller passes the previous flags in and stores the result.
 */
#include "player/PreviewRules.h"

#include <cmath>

namespace previewrules {

bool hasFreePreview(std::optional<double> freePreviewMs)
{
    return freePreviewMs && std::isfinite(*freePreviewMs) && *freePreviewMs > 0;
}

PreviewFlags apply(const PreviewFlags &previous, const PreviewInput &input)
{
    PreviewFlags flags = previous;
    if (input.videoType != QLatin1String(kVipVideo) || input.isVip) {
        flags.showPreviewBanner = false;
        flags.previewBannerTextHidden = false;
        return flags;
    }
    const double p = input.positionMs;
    // A missing preview counts as length 0, so the hint below is due from position 0 on.
    const double f = hasFreePreview(input.freePreviewMs) ? *input.freePreviewMs : 0;
    if (p > kBannerAfterMs) {
        flags.showPreviewBanner = true;
        if (p > kBannerTextHiddenAfterMs)
            flags.previewBannerTextHidden = true;
    }
    // Runs after the banner step because it overrides it. With a preview of 30000 ms, the banner
    // shows at 4000, loses its text at 10000, and at 30000 gives way to the hint.
    if (f - p > 0) {
        flags.showOpenVipHint = false;
    } else {
        flags.showOpenVipHint = true;
        flags.showPreviewBanner = false;
        flags.previewBannerTextHidden = false;
    }
    return flags;
}

bool showPayHint(const QString &videoType, bool payRequired)
{
    return videoType == QLatin1String(kPayVideo) && payRequired;
}

QString freeLengthText(std::optional<double> freePreviewMs)
{
    constexpr double kMinuteMs = 60000.0;
    const double ms = hasFreePreview(freePreviewMs) ? *freePreviewMs : 0.0;
    // Both units round down: 59999 ms gives 59 seconds, and 90000 ms gives 1 minute.
    if (ms > 0 && ms < kMinuteMs)
        return QStringLiteral("%1秒").arg(qint64(ms / 1000.0));
    return QStringLiteral("%1分钟").arg(qint64(ms / kMinuteMs));
}

QString bannerText(std::optional<double> freePreviewMs, bool textHidden)
{
    if (textHidden)
        return {};
    if (!hasFreePreview(freePreviewMs))
        return QStringLiteral("试看中，观看完整视频请");
    return QStringLiteral("试看%1，观看完整视频请").arg(freeLengthText(freePreviewMs));
}

QString openVipHintText(std::optional<double> freePreviewMs)
{
    // Uses the same test as apply(), so the headline speaks of an ended preview only where there
    // was one.
    return hasFreePreview(freePreviewMs) ? QStringLiteral("试看已结束，继续观看请开通VIP会员")
                                         : QStringLiteral("开通会员观看完整版");
}

} // namespace previewrules
