/*
 * Keeps one JSON file per date, named by that date, so a range is read by walking the days and old
 * ones are found by name. add() reads, merges and writes under one lock for the folder; load()
 * takes no lock and relies on files being replaced whole.
 */
#include "ViewingLog.h"

#include "PrivateJsonFile.h"
#include "WatchTimeLogging.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace {
constexpr int kViewingLockWaitMs = 2000;
const QString kDayFileSuffix = QStringLiteral(".json");
} // namespace

ViewingLog::ViewingLog(QString folder)
    : m_folder(std::move(folder))
{
}

QString ViewingLog::pathOf(QDate day) const
{
    return QDir(m_folder).filePath(day.toString(Qt::ISODate) + kDayFileSuffix);
}

bool ViewingLog::makeFolder() const
{
    if (!QDir().mkpath(m_folder))
        return false;
    return QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

QList<ViewingDay> ViewingLog::load(QDate first, QDate last) const
{
    QList<ViewingDay> days;
    // An invalid `first`, or one after `last`, ends the loop at once and gives an empty list.
    for (QDate day = first; day.isValid() && day <= last; day = day.addDays(1)) {
        const PrivateJsonFile::Contents contents = PrivateJsonFile::load(pathOf(day));
        if (contents.state != PrivateJsonFile::State::Intact)
            continue;
        const std::optional<ViewingDay> record = ViewingDay::fromJson(contents.object);
        // The date inside must match the file name, so a copied or renamed file does not count for
        // another day.
        if (record && record->day == day)
            days.append(*record);
        else
            qCWarning(lcWatchTime) << "skipped a damaged viewing record for" << day;
    }
    return days;
}

bool ViewingLog::add(const ViewingDay &share)
{
    if (!share.day.isValid() || !makeFolder())
        return false;
    // Held until return, over both read and write. Otherwise two processes could both read 60000,
    // add 1000 each and both write 61000, losing one share.
    QLockFile lock(QDir(m_folder).filePath(QStringLiteral(".lock")));
    if (!lock.tryLock(kViewingLockWaitMs)) {
        qCWarning(lcWatchTime) << "viewing history is locked; saving later";
        return false;
    }
    const QString path = pathOf(share.day);
    ViewingDay record;
    record.day = share.day;
    if (const auto stored = ViewingDay::fromJson(PrivateJsonFile::read(path)); stored && stored->day == share.day)
        record = *stored;
    record.add(share);
    return PrivateJsonFile::write(path, record.toJson());
}

void ViewingLog::prune(QDate today) const
{
    // Today is one of the 90 days kept, so the oldest is 89 days back. Names that are not dates
    // are left alone.
    const QDate oldestKept = today.addDays(-(kKeepDays - 1));
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + kDayFileSuffix}, QDir::Files);
    for (const QString &name : names) {
        const QDate day = QDate::fromString(name.chopped(kDayFileSuffix.size()), Qt::ISODate);
        if (day.isValid() && day < oldestKept)
            QFile::remove(QDir(m_folder).filePath(name));
    }
}
