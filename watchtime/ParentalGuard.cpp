/*
 * Turns the counted watch time, the clock and the parent's settings into a decision to hold
 * playback. Players report through reportPlayback, the counter's signals lead to evaluate, and
 * showRest or setBreakShown then asks the players to pause. The rest screen and the break prompt
 * are separate states, and either one holds playback. PIN entry goes through verify; an accepted
 * unlock releases a hold, changes the day's record and closes the screen, in that order. Settings
 * go to their file and, while a PIN is set, to the attached seal.
 */
#include "ParentalGuard.h"

#include "Clock.h"
#include "PinHasher.h"
#include "SealStore.h"
#include "WatchTimeLogging.h"

#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace {
QString folderOf(const ParentalGuard::Options &options)
{
    if (!options.folder.isEmpty())
        return options.folder;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

std::shared_ptr<const Clock> clockOf(const ParentalGuard::Options &options)
{
    return options.clock ? options.clock : std::make_shared<SystemClock>();
}

ParentalGuard *&current()
{
    static ParentalGuard *guard = nullptr;
    return guard;
}
} // namespace

// Creates the guard on first use, unless install has already put one in place.
ParentalGuard &ParentalGuard::instance()
{
    if (!current())
        current() = new ParentalGuard;
    return *current();
}

void ParentalGuard::install(ParentalGuard *guard)
{
    if (current() && current() != guard)
        current()->deleteLater();
    current() = guard;
}

// Members are built in the order the header declares them: the file is loaded before m_settings is
// parsed from it, and both m_clock and m_settings exist before zone() is called for the counter.
// The minute is at least 1 ms, so a chosen limit cannot multiply to zero, which would mean off.
ParentalGuard::ParentalGuard(Options options, QObject *parent)
    : QObject(parent)
    , m_clock(clockOf(options))
    , m_defaultFolder(options.folder.isEmpty())
    , m_settingsPath(QDir(folderOf(options)).filePath(QStringLiteral("parental.json")))
    , m_settingsFile(PrivateJsonFile::load(m_settingsPath))
    , m_minuteMs(qMax<qint64>(1, options.minuteMs))
    , m_settings(ParentalSettings::fromJson(m_settingsFile.object))
    , m_lock(*m_clock, m_settings)
    , m_viewing(*m_clock, QDir(folderOf(options)).filePath(QStringLiteral("viewing")))
    , m_counter(*m_clock, QDir(folderOf(options)).filePath(QStringLiteral("watchtime.json")), zone())
    , m_restAfterEpisode([this] { return localNow(); })
{
    m_counter.setPersistent(hasPin());
    if (auto *app = QCoreApplication::instance()) {
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            // The update comes first: the time it counts reaches m_viewing through the counted
            // signal and has to be there before the flush.
            m_counter.update();
            m_counter.save();
            m_viewing.flush();
        });
    }
    m_lockEnd.setSingleShot(true);
    // A PIN lock ends by time alone, so this timer tells the screens to read entryLocked() again.
    connect(&m_lockEnd, &QTimer::timeout, this, &ParentalGuard::stateChanged);
    connect(&m_counter, &WatchTimeCounter::counted, this, &ParentalGuard::recordViewing);
    connect(&m_counter, &WatchTimeCounter::changed, this, [this] {
        emit usedTodayChanged();
        evaluate();
    });
    // A lock stored in the settings may still be running after a restart.
    if (entryLocked())
        m_lockEnd.start(int(lockRemainingMs()));
    // At start, bedtime or a used-up day shows the rest screen at once.
    if (const Reason reason = blockingReason(); reason != Reason::None)
        showRest(reason);
}

QTimeZone ParentalGuard::zone() const
{
    // An empty or unknown zone id falls back to the clock's zone.
    const QTimeZone stored(m_settings.zone);
    return stored.isValid() ? stored : m_clock->zone();
}

QDateTime ParentalGuard::localNow() const
{
    return m_clock->nowIn(zone());
}

void ParentalGuard::attachSeal(std::shared_ptr<SealStore> store)
{
    m_seal = std::move(store);
    if (!m_seal)
        return;
    // The store may answer at once, as FileSealStore does, or later; the QPointer drops a reply
    // that arrives after the guard is gone.
    m_seal->read([self = QPointer<ParentalGuard>(this)](const SealReply &reply) {
        if (self)
            self->reconcile(reply);
    });
}

// The seal decides: the controls are on while it exists, its settings count,
// and files that do not agree with it hold playback.
void ParentalGuard::reconcile(const SealReply &reply)
{
    if (!reply.ok) {
        qCWarning(lcWatchTime) << "the parental seal cannot be read: playback held";
        hold();
        return;
    }
    if (!reply.seal) {
        // With no seal yet, intact settings that have a PIN are accepted, and saving them creates
        // the seal.
        if (hasPin() && m_settingsFile.state == PrivateJsonFile::State::Intact)
            saveSettings(); // set before the seal was kept
        return;
    }
    // The raw JSON is compared, not the parsed settings, so a value that would merely read as off
    // still counts as a difference.
    const bool filesAgree = m_settingsFile.state == PrivateJsonFile::State::Intact
                            && m_settingsFile.object == reply.seal->settings
                            && m_counter.fileState() == PrivateJsonFile::State::Intact;
    // The seal's settings replace the file's before any hold, so the PIN asked for is the sealed
    // one; the lock, the counter's zone and the lock timer then have to follow.
    m_settings = ParentalSettings::fromJson(reply.seal->settings);
    m_lock.reload();
    m_counter.setPersistent(true);
    m_counter.setZone(zone());
    if (entryLocked())
        m_lockEnd.start(int(lockRemainingMs()));
    // A seal marked held keeps holding even when the files agree, so a restart does not clear an
    // earlier mismatch.
    if (filesAgree && !reply.seal->held) {
        emit stateChanged();
        // The constructor may already have shown the rest screen from the file's settings.
        if (const Reason reason = blockingReason(); reason != Reason::None && !restScreenShown())
            showRest(reason);
        return;
    }
    qCWarning(lcWatchTime) << "parental files missing, damaged or changed: playback held until the PIN";
    hold();
}

void ParentalGuard::hold()
{
    // Set before saving, because saveSettings copies m_held into the seal.
    m_held = true;
    if (hasPin())
        saveSettings(); // the seal remembers the hold across restarts
    showRest(Reason::Tampered);
}

// A parent's PIN: the files are written again from the seal's settings.
void ParentalGuard::releaseHold()
{
    if (!m_held)
        return;
    // Cleared before saving, so the seal is written without the hold. The counter's file is saved
    // as well, since reconcile wants it intact at the next start.
    m_held = false;
    saveSettings();
    m_counter.save();
    qCInfo(lcWatchTime) << "parental files reset with the PIN";
}

ParentalGuard::~ParentalGuard()
{
    // A guard replaced by install is deleted later, when current() already points to its
    // successor, which must stay.
    if (current() == this)
        current() = nullptr;
}

// The first match wins: a hold outranks everything, and grace outranks both bedtime and the limit.
ParentalGuard::Reason ParentalGuard::blockingReason() const
{
    if (m_held)
        return Reason::Tampered;
    if (!hasPin())
        return Reason::None;
    const DayRecord &record = m_counter.record();
    // Grace is measured in played time: with 60 minutes used and grace until 75, 15 minutes of
    // playing remain however long the pauses are.
    if (record.usedMs < record.graceUntilMs)
        return Reason::None;
    const QDateTime now = localNow();
    const BedtimeWindow &bedtime = m_settings.bedtime;
    // A lift covers one night: for 20:30–07:00 lifted at 23:00 on the 4th, 02:00 on the 5th is
    // still that night, but 20:30 on the 5th blocks again.
    if (bedtime.contains(now) && record.bedtimeLiftedNight != bedtime.nightOf(now))
        return Reason::Bedtime;
    // A limit of 45 gives 45 × 60000 = 2700000 ms, and reaching it exactly already blocks; 0 means
    // no limit.
    const qint64 limitMs = qint64(m_settings.limitMinutes) * m_minuteMs;
    if (limitMs > 0 && record.limitLiftedDay != record.day && record.usedMs >= limitMs)
        return Reason::Limit;
    return Reason::None;
}

void ParentalGuard::evaluate()
{
    // While nothing counts the rest screen is not raised here; reportPlayback and mayStartPlayback
    // check again when a player starts.
    if (!restScreenShown() && m_counter.isCounting()) {
        if (const Reason reason = blockingReason(); reason != Reason::None) {
            showRest(reason);
            return;
        }
    }
    const qint64 restMs = qint64(m_settings.restMinutes) * m_minuteMs;
    if (hasPin() && restMs > 0 && !restScreenShown() && m_counter.record().sinceBreakMs >= restMs)
        setBreakShown(true);
}

void ParentalGuard::showRest(Reason reason)
{
    // Indexed by Reason, so the entries must keep the enum's order and number.
    static const char *const names[] = {"none", "daily limit", "bedtime", "files changed"};
    qCInfo(lcWatchTime) << "rest screen:" << names[int(reason)] << "used today" << m_counter.usedTodayMs() / 1000 << "s";
    // The state is set before the signals, so listeners already see playback held; the rest screen
    // replaces an open break prompt.
    m_reason = reason;
    m_breakShown = false;
    emit stateChanged();
    emit pauseRequested();
}

void ParentalGuard::hideRest()
{
    m_reason = Reason::None;
    m_breakShown = false;
    emit stateChanged();
    // The rules are checked again once the screen is gone, so a break that is still due brings up
    // its prompt now.
    evaluate();
}

void ParentalGuard::setBreakShown(bool shown)
{
    // evaluate asks again on each change while a break is due; stopping here keeps the pause
    // request from repeating.
    if (shown == m_breakShown)
        return;
    m_breakShown = shown;
    emit stateChanged();
    if (shown)
        emit pauseRequested();
}

void ParentalGuard::reportPlayback(const void *source, bool playing, bool counting)
{
    // A player that reports movement while playback is held adds no watch time.
    const bool counts = counting && !holdsPlayback();
    m_counter.setPlaying(source, counts); // what played so far goes to the old state
    m_viewing.setCounting(source, counts);
    if (!m_counter.isCounting())
        m_viewing.flush();
    if (!playing)
        return;
    if (!restScreenShown()) {
        if (const Reason reason = blockingReason(); reason != Reason::None)
            showRest(reason); // a video was opened inside bedtime or past the limit
    }
    // This also catches a player started while the rest screen or break prompt was already up.
    if (holdsPlayback())
        emit pauseRequested();
}

bool ParentalGuard::mayStartPlayback()
{
    // A limit or bedtime reached while nothing was counting is noticed here, before the player
    // starts.
    if (!restScreenShown()) {
        if (const Reason reason = blockingReason(); reason != Reason::None)
            showRest(reason);
    }
    return !holdsPlayback();
}

void ParentalGuard::forget(const void *source)
{
    // Counting stops first, so the source's last stretch is settled before m_viewing drops it.
    m_counter.setPlaying(source, false);
    m_viewing.forget(source);
}

void ParentalGuard::setWatchedItem(const void *source, const WatchedItem &item)
{
    m_counter.update(); // the time so far belongs to what was shown before
    m_viewing.setItem(source, item);
}

// Kept only while the controls are on: a parent set a PIN.
void ParentalGuard::recordViewing(qint64 ms, QDate day)
{
    if (!hasPin())
        return;
    const BedtimeWindow &bedtime = m_settings.bedtime;
    // The last argument follows the window alone, so it is true even on a night whose bedtime was
    // lifted.
    m_viewing.add(day, ms, bedtime.enabled && bedtime.contains(localNow()));
}

ParentalGuard::PinResult ParentalGuard::verify(const QString &pin)
{
    // Accepting here lets setPin store the first PIN; during a hold the answer is Wrong, so
    // neither setPin nor an unlock goes through.
    if (!hasPin())
        return m_held ? PinResult::Wrong : PinResult::Accepted; // nothing to check a PIN against
    // A try during the lock is turned away before the hash is checked and is not recorded as a
    // failure.
    if (m_lock.isLocked())
        return PinResult::Locked;
    if (PinHasher::verify(m_settings.pinHash, pin)) {
        const bool hadFailures = m_settings.failedPins > 0;
        m_lock.recordSuccess();
        if (hadFailures)
            saveSettings();
        return PinResult::Accepted;
    }
    const bool lockedNow = m_lock.recordFailure();
    // Saved after each failure, so a restart does not bring fresh tries.
    saveSettings();
    if (lockedNow) {
        qCWarning(lcWatchTime) << "five wrong PINs: PIN entry locked for five minutes";
        m_lockEnd.start(int(lockRemainingMs()));
    }
    emit stateChanged();
    // The try that sets off the lock already answers Locked, not Wrong.
    return lockedNow ? PinResult::Locked : PinResult::Wrong;
}

ParentalGuard::PinResult ParentalGuard::checkPin(const QString &pin)
{
    return verify(pin);
}

ParentalGuard::PinResult ParentalGuard::setPin(const QString &current, const QString &pin)
{
    // The new PIN's form is checked first, so an unusable one does not cost a try at the current
    // PIN.
    if (!PinHasher::isValidNewPin(pin))
        return PinResult::Invalid;
    if (const PinResult result = verify(current); result != PinResult::Accepted)
        return result;
    const QByteArray hash = PinHasher::hash(pin);
    // An empty hash would read as no PIN and switch the controls off, so the old one stays.
    if (hash.isEmpty())
        return PinResult::Invalid;
    m_settings.pinHash = hash;
    m_settings.zone = m_clock->zone().id();
    m_counter.setZone(zone());
    m_counter.setPersistent(true);
    // The counter's file is written before the seal, because reconcile holds playback when a seal
    // exists and that file is missing.
    m_counter.save();
    saveSettings();
    emit stateChanged();
    return PinResult::Accepted;
}

void ParentalGuard::setLimits(int limitMinutes, const BedtimeWindow &bedtime, int restMinutes)
{
    // A value that is not among the choices turns the rule off, just as it does when read from the
    // file.
    m_settings.limitMinutes = ParentalSettings::limitChoices().contains(limitMinutes) ? limitMinutes : 0;
    m_settings.restMinutes = ParentalSettings::restChoices().contains(restMinutes) ? restMinutes : 0;
    m_settings.bedtime = bedtime;
    saveSettings();
    emit stateChanged();
    // A stricter rule takes effect at once on a running player; a looser one does not close an
    // open rest screen.
    evaluate();
}

ParentalGuard::PinResult ParentalGuard::unlockWithMoreTime(const QString &pin)
{
    const PinResult result = verify(pin);
    if (result != PinResult::Accepted)
        return result;
    releaseHold();
    // This has to come before hideRest, whose evaluate could otherwise bring the screen straight
    // back.
    m_counter.grantGrace(kMoreMinutes * m_minuteMs);
    hideRest();
    return result;
}

ParentalGuard::PinResult ParentalGuard::unlockForToday(const QString &pin)
{
    const PinResult result = verify(pin);
    if (result != PinResult::Accepted)
        return result;
    releaseHold();
    m_counter.liftLimitToday();
    const QDateTime now = localNow();
    // Bedtime is lifted only from inside the window: an unlock at 15:00 leaves the coming night's
    // bedtime in force.
    if (m_settings.bedtime.contains(now))
        m_counter.liftBedtime(m_settings.bedtime.nightOf(now));
    hideRest();
    return result;
}

void ParentalGuard::dismissBreak()
{
    if (!m_breakShown)
        return;
    // Without the reset, the next evaluate would find the break still due and raise the prompt
    // again.
    m_counter.resetBreak();
    setBreakShown(false);
}

void ParentalGuard::saveSettings()
{
    const QJsonObject settings = m_settings.toJson();
    // The remembered copy changes only after a successful write, so reconcile compares the seal
    // with what reached the disk.
    if (PrivateJsonFile::write(m_settingsPath, settings))
        m_settingsFile = {PrivateJsonFile::State::Intact, settings};
    // No seal is written without a PIN, since a seal's existence means the controls are on.
    if (m_seal && hasPin())
        m_seal->write({settings, m_held});
}

#include "moc_ParentalGuard.cpp"
