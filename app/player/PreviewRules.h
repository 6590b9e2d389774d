#pragma once

#include <QString>

#include <optional>

// The free-preview and payment rules of the touch player, as plain values so
// that they can be checked as tables.
struct PreviewFlags
{
    bool showPreviewBanner = false;
    bool previewBannerTextHidden = false;
    bool showOpenVipHint = false;

    bool operator==(const PreviewFlags &) const = default;
};

struct PreviewInput
{
    QString videoType;
    bool isVip = false;
    double positionMs = 0;
    std::optional<double> freePreviewMs; // none: the video has no free preview
};

namespace previewrules {

inline constexpr char kVipVideo[] = "VIPVIDEO";
inline constexpr char kPayVideo[] = "PAYVIDEO";
// The banner shows once the position is past this, and loses its text past the second.
inline constexpr double kBannerAfterMs = 3000;
inline constexpr double kBannerTextHiddenAfterMs = 9000;

// The flags after a player update. Flags the rules do not touch keep their
// previous value (a banner stays up when the user seeks back).
PreviewFlags apply(const PreviewFlags &previous, const PreviewInput &input);

// The buy hint covers a lesson that still has to be paid for.
bool showPayHint(const QString &videoType, bool payRequired);

// The length of a free preview as the notices say it: whole seconds below a
// minute ("30秒"), whole minutes otherwise ("2分钟"); "0分钟" when there is none.
QString freeLengthText(std::optional<double> freePreviewMs);

// The banner's text: the length of the free preview, or the text without a
// length when there is none.
QString bannerText(std::optional<double> freePreviewMs, bool textHidden);

// The open-VIP hint's headline.
QString openVipHintText(std::optional<double> freePreviewMs);

// A preview length that counts: present and above zero.
bool hasFreePreview(std::optional<double> freePreviewMs);

} // namespace previewrules
