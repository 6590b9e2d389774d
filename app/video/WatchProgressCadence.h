#pragma once

#include <QObject>
#include <QTimer>

// When watch progress is due: when playback pauses, when it ends, when the
// player closes (once, and nothing after), and every period while it plays.
class WatchProgressCadence : public QObject
{
    Q_OBJECT

public:
    enum class Moment { Pause, End, Close, Periodic };
    Q_ENUM(Moment)

    static constexpr int kPeriodMs = 30 * 1000;

    explicit WatchProgressCadence(QObject *parent = nullptr);

    void setPeriodMs(int ms) { m_period.setInterval(ms); }

    // `loaded`: a file is still open, so stopping is a pause (not an end
    // or a failure).
    void playbackChanged(bool playing, bool loaded);
    void ended();
    void closed();

signals:
    void recordDue(WatchProgressCadence::Moment moment);

private:
    void record(Moment moment);

    QTimer m_period;
    bool m_playing = false;
    bool m_closed = false;
};
