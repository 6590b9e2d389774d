#include "ParentalGuard.h"

#include "Clock.h"
#include "PinHasher.h"
#include "PrivateJsonFile.h"
#include "WatchTimeLogging.h"

#include <QDir>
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

ParentalGuard::ParentalGuard(Options options, QObject *parent)
    : QObject(parent)
    , m_clock(clockOf(options))
    , m_settingsPath(QDir(folderOf(options)).filePath(QStringLiteral("parental.json")))
    , m_minuteMs(qMax<qint64>(1, options.minuteMs))
    , m_settings(ParentalSettings::fromJson(PrivateJsonFile::read(m_settingsPath)))
    , m_lock(*m_clock, m_settings)
    , m_counter(*m_clock, QDir(folderOf(options)).filePath(QStringLiteral("watchtime.json")))
{
    m_counter.setPersistent(hasPin());
    m_lockEnd.setSingleShot(true);
    connect(&m_lockEnd, &QTimer::timeout, this, &ParentalGuard::stateChanged);
    connect(&m_counter, &WatchTimeCounter::changed, this, [this] {
        emit usedTodayChanged();
        evaluate();
    });
    if (entryLocked())
        m_lockEnd.start(int(lockRemainingMs()));
    // At start, bedtime or a used-up day shows the rest screen at once.
    if (const Reason reason = blockingReason(); reason != Reason::None)
        showRest(reason);
}

ParentalGuard::~ParentalGuard()
{
    if (current() == this)
        current() = nullptr;
}

ParentalGuard::Reason ParentalGuard::blockingReason() const
{
    if (!hasPin())
        return Reason::None;
    const DayRecord &record = m_counter.record();
    if (record.usedMs < record.graceUntilMs)
        return Reason::None;
    const QDateTime now = m_clock->now();
    const BedtimeWindow &bedtime = m_settings.bedtime;
    if (bedtime.contains(now) && record.bedtimeLiftedNight != bedtime.nightOf(now))
        return Reason::Bedtime;
    const qint64 limitMs = qint64(m_settings.limitMinutes) * m_minuteMs;
    if (limitMs > 0 && record.limitLiftedDay != record.day && record.usedMs >= limitMs)
        return Reason::Limit;
    return Reason::None;
}

void ParentalGuard::evaluate()
{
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
    qCInfo(lcWatchTime) << "rest screen:" << (reason == Reason::Bedtime ? "bedtime" : "daily limit")
                        << "used today" << m_counter.usedTodayMs() / 1000 << "s";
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
    evaluate();
}

void ParentalGuard::setBreakShown(bool shown)
{
    if (shown == m_breakShown)
        return;
    m_breakShown = shown;
    emit stateChanged();
    if (shown)
        emit pauseRequested();
}

void ParentalGuard::reportPlayback(const void *source, bool playing, bool counting)
{
    m_counter.setPlaying(source, counting && !holdsPlayback());
    if (!playing)
        return;
    if (!restScreenShown()) {
        if (const Reason reason = blockingReason(); reason != Reason::None)
            showRest(reason); // a video was opened inside bedtime or past the limit
    }
    if (holdsPlayback())
        emit pauseRequested();
}

bool ParentalGuard::mayStartPlayback()
{
    if (!restScreenShown()) {
        if (const Reason reason = blockingReason(); reason != Reason::None)
            showRest(reason);
    }
    return !holdsPlayback();
}

void ParentalGuard::forget(const void *source)
{
    m_counter.setPlaying(source, false);
}

ParentalGuard::PinResult ParentalGuard::verify(const QString &pin)
{
    if (!hasPin())
        return PinResult::Accepted;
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
    saveSettings();
    if (lockedNow) {
        qCWarning(lcWatchTime) << "five wrong PINs: PIN entry locked for five minutes";
        m_lockEnd.start(int(lockRemainingMs()));
    }
    emit stateChanged();
    return lockedNow ? PinResult::Locked : PinResult::Wrong;
}

ParentalGuard::PinResult ParentalGuard::checkPin(const QString &pin)
{
    return verify(pin);
}

ParentalGuard::PinResult ParentalGuard::setPin(const QString &current, const QString &pin)
{
    if (!PinHasher::isValidPin(pin))
        return PinResult::Invalid;
    if (const PinResult result = verify(current); result != PinResult::Accepted)
        return result;
    const QByteArray hash = PinHasher::hash(pin);
    if (hash.isEmpty())
        return PinResult::Invalid;
    m_settings.pinHash = hash;
    m_counter.setPersistent(true);
    m_counter.save();
    saveSettings();
    emit stateChanged();
    return PinResult::Accepted;
}

void ParentalGuard::setLimits(int limitMinutes, const BedtimeWindow &bedtime, int restMinutes)
{
    m_settings.limitMinutes = ParentalSettings::limitChoices().contains(limitMinutes) ? limitMinutes : 0;
    m_settings.restMinutes = ParentalSettings::restChoices().contains(restMinutes) ? restMinutes : 0;
    m_settings.bedtime = bedtime;
    saveSettings();
    emit stateChanged();
    evaluate();
}

ParentalGuard::PinResult ParentalGuard::unlockWithMoreTime(const QString &pin)
{
    const PinResult result = verify(pin);
    if (result != PinResult::Accepted)
        return result;
    m_counter.grantGrace(kMoreMinutes * m_minuteMs);
    hideRest();
    return result;
}

ParentalGuard::PinResult ParentalGuard::unlockForToday(const QString &pin)
{
    const PinResult result = verify(pin);
    if (result != PinResult::Accepted)
        return result;
    m_counter.liftLimitToday();
    const QDateTime now = m_clock->now();
    if (m_settings.bedtime.contains(now))
        m_counter.liftBedtime(m_settings.bedtime.nightOf(now));
    hideRest();
    return result;
}

void ParentalGuard::dismissBreak()
{
    if (!m_breakShown)
        return;
    m_counter.resetBreak();
    setBreakShown(false);
}

void ParentalGuard::saveSettings()
{
    PrivateJsonFile::write(m_settingsPath, m_settings.toJson());
}
