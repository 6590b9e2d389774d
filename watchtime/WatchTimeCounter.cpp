#include "WatchTimeCounter.h"

#include "Clock.h"
#include "PrivateJsonFile.h"

namespace {
constexpr int kTickMs = 1000;
constexpr qint64 kSaveEveryMs = 15000;
} // namespace

WatchTimeCounter::WatchTimeCounter(const Clock &clock, QString path, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_path(std::move(path))
    , m_record(DayRecord::fromJson(PrivateJsonFile::read(m_path)))
{
    m_lastElapsedMs = m_clock.elapsedMs();
    m_tick.setInterval(kTickMs);
    connect(&m_tick, &QTimer::timeout, this, &WatchTimeCounter::update);
    rollDay();
}

WatchTimeCounter::~WatchTimeCounter()
{
    if (m_unsavedMs > 0)
        save();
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
    m_lastElapsedMs = elapsed;
    if (played > 0) {
        m_record.usedMs += played;
        m_record.sinceBreakMs += played;
        m_unsavedMs += played;
    }
    const bool newDay = !m_record.day.isValid() || m_clock.now().date() > m_record.day;
    rollDay();
    if (newDay || m_unsavedMs >= kSaveEveryMs)
        save();
    if (played > 0 || newDay)
        emit changed();
}

void WatchTimeCounter::rollDay()
{
    const QDate today = m_clock.now().date();
    if (m_record.day.isValid() && today <= m_record.day)
        return; // same day, or the clock went back: keep what was used
    m_record = m_record.startingOn(today);
}

void WatchTimeCounter::resetBreak()
{
    m_record.sinceBreakMs = 0;
    save();
    emit changed();
}

void WatchTimeCounter::grantGrace(qint64 ms)
{
    m_record.graceUntilMs = m_record.usedMs + ms;
    m_record.sinceBreakMs = 0;
    save();
    emit changed();
}

void WatchTimeCounter::liftLimitToday()
{
    m_record.limitLiftedDay = m_record.day;
    m_record.sinceBreakMs = 0;
    save();
    emit changed();
}

void WatchTimeCounter::liftBedtime(QDate night)
{
    m_record.bedtimeLiftedNight = night;
    save();
    emit changed();
}

void WatchTimeCounter::save()
{
    if (m_path.isEmpty() || !m_persistent)
        return;
    PrivateJsonFile::write(m_path, m_record.toJson());
    m_unsavedMs = 0;
}
