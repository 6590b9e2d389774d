#pragma once

#include "downloads/DownloadRecord.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The rows of the downloads page, one per download in the order they were
// asked for. Rows change in place as bytes arrive.
class DownloadListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by DownloadManager")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        DownloadIdRole = Qt::UserRole + 1,
        ProgrammeRole,
        CoverRole,
        TitleRole,
        ClarityRole,
        SizeRole,
        StateRole,
        StateTextRole,
        ReasonRole,
        ProgressRole,
        SpeedRole,
        TimeLeftRole,
        CanPauseRole,
        CanResumeRole,
        DoneRole,
    };

    // What a row shows beside its record.
    struct Row
    {
        DownloadRecord record;
        double speed = 0;
        qint64 secondsLeft = -1;
    };

    explicit DownloadListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const Row &at(int row) const { return m_rows.at(row); }
    // -1 when no row holds the download.
    int rowOf(qint64 id) const;

    void setRecords(const QList<DownloadRecord> &records);
    void append(const DownloadRecord &record);
    // Changes the row of `row.record.id` in place.
    void update(const Row &row);
    void remove(qint64 id);

signals:
    void countChanged();

private:
    QList<Row> m_rows;
};
