/*
 * Serves a list of name-to-value maps to QML, translating between role numbers and map keys.
 * roleNames() and data() share one numbering, so they have to change together.
 */
#include "art/ArtRowsModel.h"

ArtRowsModel::ArtRowsModel(const QList<QByteArray> &roles, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(roles)
{
}

int ArtRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ArtRowsModel::data(const QModelIndex &index, int role) const
{
    // Roles start at Qt::UserRole + 1: that number gives column 0, the next one column 1. Built-in
    // roles such as Qt::DisplayRole give a negative column and an empty value.
    const int column = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= m_rows.size() || column < 0 || column >= m_roles.size())
        return {};
    return m_rows.at(index.row()).value(QString::fromLatin1(m_roles.at(column)));
}

QHash<int, QByteArray> ArtRowsModel::roleNames() const
{
    QHash<int, QByteArray> names;
    for (int i = 0; i < m_roles.size(); ++i)
        names.insert(Qt::UserRole + 1 + i, m_roles.at(i));
    return names;
}

void ArtRowsModel::setRows(QList<QVariantMap> rows)
{
    // Compared before the move, while the old rows are still there.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

void ArtRowsModel::setValue(int index, const QByteArray &role, const QVariant &value)
{
    if (index < 0 || index >= m_rows.size())
        return;
    m_rows[index].insert(QString::fromLatin1(role), value);
    // No role is named, so views reread all of the row's roles.
    emit dataChanged(this->index(index), this->index(index));
}
