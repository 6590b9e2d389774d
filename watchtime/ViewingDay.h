#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One programme or lesson on one day: the episodes seen and the time spent.
struct ViewedProgramme
{
    QString id;
    QString title;
    QString coverUrl;
    QStringList episodes;
    qint64 watchedMs = 0;
    qint64 lastSeenMs = 0; // wall time of the last counted second, for "newest first"

    QJsonObject toJson() const;
    static std::optional<ViewedProgramme> fromJson(const QJsonObject &object);
};

// One day of the parents' history: time that really played, the part of it
// inside bedtime (only possible with the PIN lifted), and what was watched.
struct ViewingDay
{
    QDate day;
    qint64 watchedMs = 0;
    qint64 bedtimeMs = 0;
    QList<ViewedProgramme> programmes;

    // Adds `more` (the same day) on top: times add up, episodes join.
    void add(const ViewingDay &more);
    // The programmes, the one seen last first.
    QList<ViewedProgramme> newestFirst() const;

    QJsonObject toJson() const;
    // Empty when the object is not a day; a damaged programme entry is left out.
    static std::optional<ViewingDay> fromJson(const QJsonObject &object);

private:
    ViewedProgramme &programme(const ViewedProgramme &like);
};
