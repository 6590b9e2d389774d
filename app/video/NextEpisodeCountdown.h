#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

// How an episode ended, as far as moving on is concerned.
struct EpisodeEnd
{
    int finishedIndex = -1; // in the episode list; -1 when it is not there
    int episodeCount = 0;
    bool previewHeld = false; // the free preview stopped it
    bool restHeld = false;    // the parental rest screen or break is up
    bool restAfter = false;   // "播完这集就休息" was on
};

// The short wait before the next episode starts on its own. It runs only
// when an episode follows, and stops for good when cancelled or when the
// parental guard holds playback meanwhile.
class NextEpisodeCountdown : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by DesktopEpisodeFlow")
    Q_PROPERTY(bool active READ isActive NOTIFY activeChanged)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    Q_PROPERTY(QString nextTitle READ nextTitle NOTIFY activeChanged)

public:
    static constexpr int kSeconds = 5;

    explicit NextEpisodeCountdown(QObject *parent = nullptr);

    // The episode to start after `end`; -1 for none (never past the last).
    static int nextIndex(const EpisodeEnd &end);

    // Starts counting down to the episode after `end`; false when none
    // follows or the settings turned the next episode off.
    bool offer(const EpisodeEnd &end, const QString &nextTitle);
    // One second of the countdown; tests shorten it.
    void setTickMs(int ms) { m_tick.setInterval(ms); }

    bool isActive() const { return m_tick.isActive(); }
    int secondsLeft() const { return m_secondsLeft; }
    QString nextTitle() const { return m_nextTitle; }

    Q_INVOKABLE void cancel();
    // Skips the rest of the wait.
    Q_INVOKABLE void playNow();

signals:
    void activeChanged();
    void secondsLeftChanged();
    // Start the episode at `index` of the list.
    void advance(int index);

private:
    void tick();
    void setSecondsLeft(int seconds);
    void onGuardChanged();

    QTimer m_tick;
    int m_secondsLeft = 0;
    int m_nextIndex = -1;
    QString m_nextTitle;
};
