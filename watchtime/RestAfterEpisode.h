#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>

#include <functional>

// "播完这集就休息": when the episode that plays ends, playback stops with a
// calm end card instead of the next episode. Turned on from a player (for
// the episode that plays) or by a parent for tonight (until the morning).
class RestAfterEpisode : public QObject
{
    Q_OBJECT

public:
    // Until this hour the night before still counts as tonight.
    static constexpr int kMorningHour = 6;

    // `now` gives the local time of the day rules.
    explicit RestAfterEpisode(std::function<QDateTime()> now, QObject *parent = nullptr);

    bool isOn() const { return m_forEpisode || isSetForTonight(); }
    bool isSetForTonight() const;
    // From a player: for the episode that plays.
    void setForEpisode(bool on);
    // From a parent: every episode ends with the card until the morning.
    void setForTonight(bool on);
    // An episode ended with the card: the player's switch has done its job.
    void episodeEnded();

signals:
    void changed();

private:
    QDate nightOf(const QDateTime &moment) const;

    std::function<QDateTime()> m_now;
    bool m_forEpisode = false;
    QDate m_night; // the night a parent chose
};
