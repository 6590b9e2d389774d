#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QTime>

// A nightly window such as 20:30–07:00; it may cross midnight. Start is
// inside, end is not; equal ends make an empty window.
struct BedtimeWindow
{
    bool enabled = false;
    QTime start{20, 30};
    QTime end{7, 0};

    bool contains(const QDateTime &moment) const;
    // The date on which the night holding `moment` began.
    QDate nightOf(const QDateTime &moment) const;

    QJsonObject toJson() const;
    static BedtimeWindow fromJson(const QJsonObject &object);
    bool operator==(const BedtimeWindow &) const = default;
};
