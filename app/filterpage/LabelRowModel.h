#pragma once

#include "filterpage/VideoLabelViewItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The label area as rows: for each top-level group the row of its children,
// then for each of those with children the row of its sub-labels, shown
// while that child is expanded. Rows keep their place; taps change them in
// place.
class LabelRowModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by VideoLabelViewModel")

public:
    enum Role {
        LabelsRole = Qt::UserRole + 1, // list of {name, selected, clickable}
        ShownRole,
        SubRowRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(const QList<VideoLabelViewItem::Node> &groups);
    // The nodes changed their state.
    void refresh();
    VideoLabelViewItem::Node node(int row, int column) const;

private:
    struct Row
    {
        QList<VideoLabelViewItem::Node> nodes;
        VideoLabelViewItem::Node owner; // shows the row while expanded; null for a group row
    };
    QList<Row> m_rows;
};
