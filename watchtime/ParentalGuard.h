#pragma once

#include "ParentalSettings.h"
#include "PinLock.h"
#include "PrivateJsonFile.h"
#include "RestAfterEpisode.h"
#include "ViewingRecorder.h"
#include "WatchTimeCounter.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Clock;
class SealStore;
struct SealReply;

struct ParentalGuardOptions
{
    QString folder;                     // empty: the user's config folder
    std::shared_ptr<const Clock> clock; // empty: the system clock
    qint64 minuteMs = 60 * 1000;        // tests shorten the minute
};

// Decides when watching must stop: the daily limit is used up or bedtime has
// begun (the rest screen, closed only with the PIN), or a break is due (a
// prompt anyone may dismiss). Players report what they play and pause when
// asked. Without a PIN nothing is ever held.
//
// The settings also live in a seal away from their file (the keychain).
// While the seal says the controls are on, a settings or watch time file
// that is missing, damaged or different holds playback behind the rest
// screen until a parent's PIN (checked against the seal) resets them.
class ParentalGuard : public QObject
{
    Q_OBJECT

public:
    enum class Reason { None, Limit, Bedtime, Tampered };
    enum class PinResult { Accepted, Wrong, Locked, Invalid };

    using Options = ParentalGuardOptions;

    static constexpr int kMoreMinutes = 15;

    // One guard per process, shared by App and the host's player window.
    static ParentalGuard &instance();
    // Replaces the process guard (tests, before any screen uses it).
    static void install(ParentalGuard *guard);

    explicit ParentalGuard(Options options = {}, QObject *parent = nullptr);
    ~ParentalGuard() override;

    // Keeps the settings' copy in `store` and checks the files against it.
    void attachSeal(std::shared_ptr<SealStore> store);
    bool usesDefaultFolder() const { return m_defaultFolder; }

    bool hasPin() const { return m_settings.hasPin(); }
    // The zone days and bedtime are counted in: the one stored with the PIN.
    QTimeZone zone() const;
    const ParentalSettings &settings() const { return m_settings; }
    qint64 minuteMs() const { return m_minuteMs; }
    qint64 usedTodayMs() const { return m_counter.usedTodayMs(); }

    bool restScreenShown() const { return m_reason != Reason::None; }
    Reason restReason() const { return m_reason; }
    bool breakPromptShown() const { return m_breakShown; }
    bool holdsPlayback() const { return restScreenShown() || m_breakShown; }
    bool entryLocked() const { return m_lock.isLocked(); }
    qint64 lockRemainingMs() const { return m_lock.remainingMs(); }

    PinResult checkPin(const QString &pin);
    // Sets the first PIN (`current` ignored) or changes it (`current` must match).
    PinResult setPin(const QString &current, const QString &pin);
    // For a parent who has entered the PIN.
    void setLimits(int limitMinutes, const BedtimeWindow &bedtime, int restMinutes);
    // Close the rest screen with the PIN: 15 more minutes, or no limit today.
    PinResult unlockWithMoreTime(const QString &pin);
    PinResult unlockForToday(const QString &pin);
    void dismissBreak();

    // A player's state: `playing` as the user sees it, `counting` when its
    // picture really moves (not buffering, not held by a preview).
    void reportPlayback(const void *source, bool playing, bool counting);
    // Asked before a player starts: shows the rest screen if it is due, and
    // answers false while playback is held.
    bool mayStartPlayback();
    void forget(const void *source);
    // What `source` shows, for the parents' history.
    void setWatchedItem(const void *source, const WatchedItem &item);

    // The parents' history; flushViewing() first writes what is still in memory.
    const ViewingLog &viewingLog() const { return m_viewing.log(); }
    void flushViewing() { m_viewing.flush(); }
    // "播完这集就休息", shared by every player.
    RestAfterEpisode &restAfterEpisode() { return m_restAfterEpisode; }

    // The day the watch time is counted on (its zone and boot-clock rules).
    QDate today() const { return m_counter.record().day; }

    // Re-checks the rules now (done on every counted second and change).
    void evaluate();
    // Adds the time played so far (the counter does this every second).
    void tick() { m_counter.update(); }

signals:
    // Rest screen, break prompt, PIN lock or settings changed.
    void stateChanged();
    void usedTodayChanged();
    // Every player pauses.
    void pauseRequested();

private:
    Reason blockingReason() const;
    void showRest(Reason reason);
    void setBreakShown(bool shown);
    void saveSettings();
    void reconcile(const SealReply &reply);
    void hold();
    void releaseHold();
    QDateTime localNow() const;
    PinResult verify(const QString &pin);
    void hideRest();
    void recordViewing(qint64 ms, QDate day);

    std::shared_ptr<const Clock> m_clock;
    bool m_defaultFolder;
    QString m_settingsPath;
    PrivateJsonFile::Contents m_settingsFile;
    std::shared_ptr<SealStore> m_seal;
    bool m_held = false;
    qint64 m_minuteMs;
    ParentalSettings m_settings;
    PinLock m_lock;
    ViewingRecorder m_viewing;
    WatchTimeCounter m_counter;
    RestAfterEpisode m_restAfterEpisode;
    Reason m_reason = Reason::None;
    bool m_breakShown = false;
    QTimer m_lockEnd;
};
