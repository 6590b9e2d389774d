#pragma once

#include "mall/QUROMallHomeItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Mall display items for a list view: one row per item, the roles are the
// item's properties. Rows change in place.
class MallItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a mall view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    explicit MallItemModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    const QList<QUROMallHomeItem> &items() const { return m_items; }
    void reset(QList<QUROMallHomeItem> items);
    void setItem(int row, const QUROMallHomeItem &item);

    // The item at `row`, or an empty one.
    Q_INVOKABLE QUROMallHomeItem item(int row) const;

signals:
    void countChanged();

private:
    QList<QUROMallHomeItem> m_items;
};
