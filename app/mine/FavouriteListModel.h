#pragma once

#include "mine/Favourite.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>

// The favourites a page shows, in the service's order. Rows go and come
// back in place (un-star and undo), so the grid keeps its other cells.
class FavouriteListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by FavouritesViewModel")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    using Entry = std::shared_ptr<const Favourite>;
    enum Role { TitleRole = Qt::UserRole + 1, CoverRole, KindRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Entry at(int row) const { return m_rows.value(row); }
    bool contains(const QString &associatedId) const;
    void reset(const QList<Entry> &rows);
    // Adds the rows not shown yet, at the end.
    void appendNew(const QList<Entry> &rows);
    void insert(int row, const Entry &entry);
    void remove(int row);

signals:
    void countChanged();

private:
    QList<Entry> m_rows;
};
