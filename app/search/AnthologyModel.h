#pragma once

#include "search/SearchProgramVideo.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The episode cells of a programme card: the first `count` videos of the
// current group; with `expand` the last cell is the "展开" button.
class AnthologyModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by QUROSearchProgramViewModel")

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        TagTextRole,
        TagColorRole,
        TagShownRole,
        ExpandRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(QList<SearchProgramVideo> videos, int count, bool expand);

private:
    QList<SearchProgramVideo> m_videos;
    int m_count = 0;
    bool m_expand = false;
};
