#pragma once

#include "QURODesktopPlayDetailCellItem.h"
#include "QURODesktopPlayDetailHeaderCellItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The side list: the header first (once there is one), then one row per
// episode. Rows change in place, so the view keeps its position.
class PlayDetailListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the player window")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    // Row of the episode now playing; -1 when none.
    Q_PROPERTY(int currentRow READ currentRow NOTIFY currentRowChanged)

public:
    enum Role {
        KindRole = Qt::UserRole + 1, // "header" or "episode"
        TitleRole,
        DetailTextRole,
        ImageUrlRole,
        VideoTypeRole,
        CurrentPlayingRole,
        DescribeRole,
        ProgramInfoRole,
        ScoreRole,
        PlayNumberRole,
        ShareCountRole,
        CollectCountRole,
    };

    explicit PlayDetailListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::optional<QURODesktopPlayDetailHeaderCellItem> header, QList<QURODesktopPlayDetailCellItem> episodes);
    void clear() { reset(std::nullopt, {}); }
    // Marks episode `episode` (an index among the episodes) as playing.
    void setCurrentEpisode(int episode);
    int currentRow() const;
    int episodeCount() const { return int(m_episodes.size()); }
    // Episode index of a row; -1 for the header.
    Q_INVOKABLE int episodeAt(int row) const { return row - headerRows(); }
    const QList<QURODesktopPlayDetailCellItem> &episodes() const { return m_episodes; }

signals:
    void countChanged();
    void currentRowChanged();

private:
    int headerRows() const { return m_header ? 1 : 0; }

    std::optional<QURODesktopPlayDetailHeaderCellItem> m_header;
    QList<QURODesktopPlayDetailCellItem> m_episodes;
};
