/*
 * Converts day records to and from JSON and merges two records of one day. Reading refuses an
 * entry without its identity or watched time, while other fields fall back to empty or 0. Merging
 * sums times, so the same share must be added only once.
 */
#include "ViewingDay.h"

#include <QJsonArray>

#include <algorithm>

namespace {
// A missing key, a string or a negative number gives nullopt, which callers turn into a refusal or
// into 0. A fraction is cut: 1500.7 becomes 1500.
std::optional<qint64> readMs(const QJsonObject &object, QLatin1String key)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble() || value.toDouble() < 0)
        return std::nullopt;
    return qint64(value.toDouble());
}

QJsonArray toArray(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}
} // namespace

QJsonObject ViewedProgramme::toJson() const
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("cover"), coverUrl},
            {QStringLiteral("episodes"), toArray(episodes)},
            {QStringLiteral("watchedMs"), watchedMs},
            {QStringLiteral("lastSeenMs"), lastSeenMs}};
}

std::optional<ViewedProgramme> ViewedProgramme::fromJson(const QJsonObject &object)
{
    const QJsonValue id = object.value(QLatin1String("id"));
    const std::optional<qint64> watched = readMs(object, QLatin1String("watchedMs"));
    if (!id.isString() || id.toString().isEmpty() || !watched)
        return std::nullopt;
    ViewedProgramme programme;
    programme.id = id.toString();
    programme.title = object.value(QLatin1String("title")).toString();
    programme.coverUrl = object.value(QLatin1String("cover")).toString();
    for (const QJsonValue &episode : object.value(QLatin1String("episodes")).toArray()) {
        // Drops repeats, so a loaded list keeps the same rule as add(): each episode once, in the
        // order first seen.
        if (episode.isString() && !programme.episodes.contains(episode.toString()))
            programme.episodes.append(episode.toString());
    }
    programme.watchedMs = *watched;
    programme.lastSeenMs = readMs(object, QLatin1String("lastSeenMs")).value_or(0);
    return programme;
}

// Matches by id alone. A new entry gets nothing but the id, because add() then adds the times;
// copying `like` whole would count them twice. The reference points into the list and holds only
// until the list changes.
ViewedProgramme &ViewingDay::programme(const ViewedProgramme &like)
{
    const auto found = std::find_if(programmes.begin(), programmes.end(),
                                    [&](const ViewedProgramme &p) { return p.id == like.id; });
    if (found != programmes.end())
        return *found;
    ViewedProgramme fresh;
    fresh.id = like.id;
    programmes.append(fresh);
    return programmes.last();
}

void ViewingDay::add(const ViewingDay &more)
{
    watchedMs += more.watchedMs;
    bedtimeMs += more.bedtimeMs;
    for (const ViewedProgramme &seen : more.programmes) {
        ViewedProgramme &kept = programme(seen);
        // The newer title and cover win, but an empty one does not erase what is already known.
        if (!seen.title.isEmpty())
            kept.title = seen.title;
        if (!seen.coverUrl.isEmpty())
            kept.coverUrl = seen.coverUrl;
        for (const QString &episode : seen.episodes) {
            if (!kept.episodes.contains(episode))
                kept.episodes.append(episode);
        }
        kept.watchedMs += seen.watchedMs;
        // Keeping the later time means that merging an older share cannot move a programme back in
        // newestFirst().
        kept.lastSeenMs = qMax(kept.lastSeenMs, seen.lastSeenMs);
    }
}

QList<ViewedProgramme> ViewingDay::newestFirst() const
{
    QList<ViewedProgramme> sorted = programmes;
    // Works on a copy, so the stored order stays. Entries with equal times, such as several read
    // without lastSeenMs, keep their order among themselves.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ViewedProgramme &a, const ViewedProgramme &b) { return a.lastSeenMs > b.lastSeenMs; });
    return sorted;
}

QJsonObject ViewingDay::toJson() const
{
    QJsonArray list;
    for (const ViewedProgramme &programme : programmes)
        list.append(programme.toJson());
    return {{QStringLiteral("day"), day.toString(Qt::ISODate)},
            {QStringLiteral("watchedMs"), watchedMs},
            {QStringLiteral("bedtimeMs"), bedtimeMs},
            {QStringLiteral("programmes"), list}};
}

std::optional<ViewingDay> ViewingDay::fromJson(const QJsonObject &object)
{
    ViewingDay record;
    record.day = QDate::fromString(object.value(QLatin1String("day")).toString(), Qt::ISODate);
    const std::optional<qint64> watched = readMs(object, QLatin1String("watchedMs"));
    if (!record.day.isValid() || !watched)
        return std::nullopt;
    record.watchedMs = *watched;
    // Bedtime is a part of the watched time and may not exceed it: a stored 5000 with watchedMs
    // 3000 becomes 3000.
    record.bedtimeMs = qMin(record.watchedMs, readMs(object, QLatin1String("bedtimeMs")).value_or(0));
    for (const QJsonValue &entry : object.value(QLatin1String("programmes")).toArray()) {
        // An entry that is no JSON object becomes an empty one here, has no id and so is skipped
        // like other damaged entries.
        if (const std::optional<ViewedProgramme> programme = ViewedProgramme::fromJson(entry.toObject()))
            record.programmes.append(*programme);
    }
    return record;
}
