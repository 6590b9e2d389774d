#pragma once

#include "uisection/QuroVideoHistoryModel.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The watch history a page shows, newest first, each row with its day
// group ("今天", "昨天", "更早") and the position reached.
class WatchHistoryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WatchHistoryViewModel")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using Entry = std::shared_ptr<const QuroVideoHistoryModel>;
    enum Role { TitleRole = Qt::UserRole + 1, ProgrammeRole, CoverRole, PositionRole, GroupRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Groups are told against this day (today unless set).
    void setToday(const QDate &today) { m_today = today; }

    Entry at(int row) const { return m_rows.value(row); }
    bool contains(const QString &alyId) const;
    void reset(const QList<Entry> &rows);
    // Adds the rows not shown yet, at the end.
    void appendNew(const QList<Entry> &rows);
    void insert(int row, const Entry &entry);
    void remove(int row);

signals:
    void countChanged();

private:
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }

    QList<Entry> m_rows;
    QDate m_today;
};
