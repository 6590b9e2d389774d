#pragma once

#include <QAbstractListModel>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// Rows of named values for the art pages' lists (courses, organisations,
// pictures, cities). The roles are fixed when the model is made; rows are
// replaced as a whole or changed in place.
class ArtRowsModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by an art view model")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    ArtRowsModel(const QList<QByteArray> &roles, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_rows.size()); }
    const QList<QVariantMap> &rows() const { return m_rows; }
    QVariantMap row(int index) const { return m_rows.value(index); }
    void setRows(QList<QVariantMap> rows);
    void setValue(int index, const QByteArray &role, const QVariant &value);

signals:
    void countChanged();

private:
    QList<QByteArray> m_roles;
    QList<QVariantMap> m_rows;
};
