#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// A list for QML: one row per entry (a map), one role per key given at
// construction. Rows change in place, so a view keeps the delegates of rows
// that stay the same.
class RowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    RowListModel(const QList<QByteArray> &roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    // The row's map, empty past the end.
    Q_INVOKABLE QVariantMap get(int row) const { return m_rows.value(row); }
    QVariantMap row(int row) const { return m_rows.value(row); }

    // Replaces the rows: changed rows are updated, missing ones inserted or
    // removed at the end.
    void setRows(QList<QVariantMap> rows);
    void clear() { setRows({}); }
    // Changes one value of one row.
    void setValue(int row, const QByteArray &role, const QVariant &value);

signals:
    void countChanged();

private:
    QHash<int, QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};
