/*
 * Adds up playing time from the monotonic clock into a day record that several processes share
 * through one file. update(), run by a one-second tick and on state changes, books the time since
 * its last call, then rolls the day and saves when due. Time and changes not yet on disk are also
 * kept apart from the record, so save() can reload the file under a lock and put just this
 * process's share on top.
 */
#include "WatchTimeCounter.h"

#include "Clock.h"
#include "WatchTimeLogging.h"

#include <QLockFile>

namespace {
constexpr int kTickMs = 1000;
constexpr int kLockWaitMs = 2000;
} // namespace

WatchTimeCounter::WatchTimeCounter(const Clock &clock, QString path, QTimeZone zone, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_path(std::move(path))
    , m_zone(std::move(zone))
{
    const PrivateJsonFile::Contents stored = PrivateJsonFile::load(m_path);
    m_fileState = stored.state;
    m_record = DayRecord::fromJson(stored.object);
    m_lastElapsedMs = m_clock.elapsedMs();
    m_lastSaveMs = m_lastElapsedMs;
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &WatchTimeCounter::update);
    rollDay();
}

WatchTimeCounter::~WatchTimeCounter()
{
    if (m_unsavedMs > 0 || !m_unsavedChanges.isEmpty())
        save();
}

void WatchTimeCounter::setZone(const QTimeZone &zone)
{
    m_zone = zone;
    rollDay();
}

void WatchTimeCounter::setPlaying(const void *source, bool playing)
{
    if (playing == m_playing.contains(source))
        return;
    update(); // what played so far counts under the old state
    if (playing)
        m_playing.insert(source);
    else
        m_playing.remove(source);
    if (isCounting()) {
        m_tick.start();
    } else {
        m_tick.stop();
        save();
    }
}

void WatchTimeCounter::update()
{
    const qint64 elapsed = m_clock.elapsedMs();
    const qint64 played = isCounting() ? qMax<qint64>(0, elapsed - m_lastElapsedMs) : 0;
    // Moves on even when nothing counts. setPlaying() calls update() before it adds a source, so
    // the idle gap before a start is not booked.
    m_lastElapsedMs = elapsed;
    if (played > 0) {
        m_record.usedMs += played;
        m_record.sinceBreakMs += played;
        m_unsavedMs += played;
        // Emitted before rollDay(), so a stretch that crosses midnight goes whole to the day it
        // began on.
        emit counted(played, m_record.day);
    }
    const QDate before = m_record.day;
    rollDay();
    const bool newDay = m_record.day != before;
    // Taken after the roll and before save(), which can bring in time from other processes; the
    // comparison below then reports that too.
    const qint64 usedBefore = m_record.usedMs;
    if (newDay || (m_unsavedMs > 0 && elapsed - m_lastSaveMs >= kSaveEveryMs))
        save();
    if (played > 0 || newDay || m_record.usedMs != usedBefore)
        emit changed();
}

// Within one boot, the boot clock must have reached the stamped end of the day, so setting the
// wall clock ahead does not start a new one. After a reboot, or with an unknown boot id, the two
// cannot be compared and the wall clock decides.
bool WatchTimeCounter::mayStartNewDay() const
{
    const QString boot = m_clock.bootId();
    if (m_record.bootId.isEmpty() || boot.isEmpty() || m_record.bootId != boot)
        return true;
    return m_clock.bootMs() >= m_record.dayEndsBootMs;
}

void WatchTimeCounter::stampBoot(DayRecord &record) const
{
    const QDateTime now = m_clock.nowIn(m_zone);
    const QDateTime nextMidnight(now.date().addDays(1), QTime(0, 0), now.timeZone());
    record.bootId = m_clock.bootId();
    // At 22:00 with bootMs 1000000, midnight is 7200000 ms away, so the day ends at 8200000 on the
    // boot clock.
    record.dayEndsBootMs = m_clock.bootMs() + qMax<qint64>(0, now.msecsTo(nextMidnight));
}

void WatchTimeCounter::rollDay()
{
    const QDate today = m_clock.nowIn(m_zone).date();
    // The day never moves backwards. A stamp from an earlier boot is renewed only when the date is
    // the same, since its value means nothing on the new boot clock.
    if (m_record.day.isValid() && (today <= m_record.day || !mayStartNewDay())) {
        // Same day, the clock went back, or it jumped ahead of the boot clock.
        if (today == m_record.day && m_record.bootId != m_clock.bootId())
            stampBoot(m_record);
        return;
    }
    m_record = m_record.startingOn(today);
    stampBoot(m_record);
    m_unsavedMs = 0; // played on the day that ended
    m_unsavedChanges.clear();
}

// Kept as a function as well as applied, because merged() repeats it on the file's record, which
// may hold more time. It must therefore work from the record it is given.
void WatchTimeCounter::change(const Change &apply)
{
    apply(m_record);
    m_unsavedChanges.append(apply);
    save();
    emit changed();
}

void WatchTimeCounter::resetBreak()
{
    change([](DayRecord &record) { record.sinceBreakMs = 0; });
}

void WatchTimeCounter::grantGrace(qint64 ms)
{
    change([ms](DayRecord &record) {
        // Grace is measured in used time, so a pause does not spend it: usedMs 3600000 plus 600000
        // ends at 4200000.
        record.graceUntilMs = record.usedMs + ms;
        record.sinceBreakMs = 0;
    });
}

void WatchTimeCounter::liftLimitToday()
{
    change([](DayRecord &record) {
        record.limitLiftedDay = record.day;
        record.sinceBreakMs = 0;
    });
}

void WatchTimeCounter::liftBedtime(QDate night)
{
    change([night](DayRecord &record) { record.bedtimeLiftedNight = night; });
}

// The file's record with this process's unsaved time and allowances on top.
DayRecord WatchTimeCounter::merged(const DayRecord &stored) const
{
    if (!stored.day.isValid())
        return m_record;
    DayRecord record = stored;
    // The file is still on an earlier day, so it is rolled over first and yesterday's time is not
    // carried along. A file on a later day is taken as it stands.
    if (stored.day < m_record.day) {
        record = stored.startingOn(m_record.day);
        record.bootId = m_record.bootId;
        record.dayEndsBootMs = m_record.dayEndsBootMs;
    }
    // If the file says 50000 because another process added to it, and 5000 is unsaved here, the
    // result is 55000, whatever m_record held.
    record.usedMs += m_unsavedMs;
    record.sinceBreakMs += m_unsavedMs;
    for (const Change &apply : m_unsavedChanges)
        apply(record);
    return record;
}

void WatchTimeCounter::save()
{
    m_lastSaveMs = m_clock.elapsedMs();
    // Nothing will be written, so the pending share is dropped; m_record already includes it.
    if (m_path.isEmpty() || !m_persistent) {
        m_unsavedMs = 0;
        m_unsavedChanges.clear();
        return;
    }
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockWaitMs)) {
        qCWarning(lcWatchTime) << "watch time file is locked; saving later";
        // The pending share is kept, so a later save() still adds it.
        return;
    }
    const PrivateJsonFile::Contents stored = PrivateJsonFile::load(m_path);
    const DayRecord record = stored.state == PrivateJsonFile::State::Intact
                                 ? merged(DayRecord::fromJson(stored.object))
                                 : m_record;
    if (!PrivateJsonFile::write(m_path, record.toJson()))
        return;
    // Taken over only once it is on disk. Clearing the pending share before a successful write
    // would lose it at the next merge.
    m_record = record;
    m_unsavedMs = 0;
    m_unsavedChanges.clear();
}

#include "moc_WatchTimeCounter.cpp"
