/*
 * Declares the list model behind the album grid, which QML reads by role name while the view model
 * fills and empties it.
 */
#pragma once

#include "filterpage/VideoItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The album grid; pages are appended.
class VideoItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by VideoLabelViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Starts past the roles Qt keeps for itself. A new role needs an entry in both data() and
        // roleNames().
        TitleRole = Qt::UserRole + 1,
        SubTitleRole,
        ImageRole,
        SubscriptRole,
        SubscriptColorRole,
        ShowSubscriptRole,
        EventTargetRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    // Gives the list itself, not a copy; tapVideo() checks its index against count() before
    // reading from it.
    const QList<VideoItem> &items() const { return m_items; }
    void append(const QList<VideoItem> &items);
    void clear();

signals:
    void countChanged();

private:
    QList<VideoItem> m_items;
};
