#pragma once

#include "core/SharedRowList.h"
#include "uisection/QuroVideoHistoryModel.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

// The watch history a page shows, newest first, each row with its day
// group ("今天", "昨天", "更早") and the position reached.
class WatchHistoryListModel : public SharedRowList<QuroVideoHistoryModel, &QuroVideoHistoryModel::alyId>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WatchHistoryViewModel")

public:
    enum Role { TitleRole = Qt::UserRole + 1, ProgrammeRole, CoverRole, PositionRole, GroupRole };

    using SharedRowList::SharedRowList;

    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Groups are told against this day (today unless set).
    void setToday(const QDate &today) { m_today = today; }

private:
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }

    QDate m_today;
};
