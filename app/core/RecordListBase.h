#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// What QML sees of a typed list: the rows, their count and one row as a map.
// RecordListModel<Record> supplies the rows.
class RecordListBase : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int count() const { return rowCount(); }
    // The row's values by role name; empty past the end.
    Q_INVOKABLE QVariantMap get(int row) const;

signals:
    void countChanged();
};
