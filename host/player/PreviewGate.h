#pragma once

#include <QString>

// The free preview of VIP episodes for users without VIP.
class PreviewGate
{
public:
    static constexpr int kDefaultLimitSeconds = 180;

    explicit PreviewGate(int limitSeconds = kDefaultLimitSeconds)
        : m_limitSeconds(limitSeconds)
    {
    }

    int limitSeconds() const { return m_limitSeconds; }
    static bool isVipEpisode(const QString &videoType) { return videoType == QLatin1String("VIPVIDEO"); }
    // The VIP hint and the open-VIP button are shown.
    static bool showsHint(bool userIsVip, const QString &videoType) { return !userIsVip && isVipEpisode(videoType); }
    // Playback must be held: the preview is over.
    bool mustPause(bool userIsVip, const QString &videoType, double positionSeconds) const
    {
        return showsHint(userIsVip, videoType) && positionSeconds > m_limitSeconds;
    }

private:
    int m_limitSeconds;
};
