/*
 * Serves rows stored as maps to views, each role number standing for one map key. setRows() first
 * rewrites the positions both lists share, then inserts or removes at the end, so a view keeps its
 * delegates for unchanged rows.
 */
#include "core/RowListModel.h"

#include <algorithm>

RowListModel::RowListModel(const QList<QByteArray> &roles, QObject *parent)
    : QAbstractListModel(parent)
{
    // Numbers follow list order: the first name gets Qt::UserRole + 1, the second Qt::UserRole +
    // 2.
    for (int i = 0; i < roles.size(); ++i)
        m_roles.insert(Qt::UserRole + 1 + i, roles[i]);
}

int RowListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant RowListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size() || !m_roles.contains(role))
        return {};
    return m_rows[index.row()].value(QString::fromLatin1(m_roles[role]));
}

QHash<int, QByteArray> RowListModel::roleNames() const
{
    return m_roles;
}

void RowListModel::setRows(QList<QVariantMap> rows)
{
    const int kept = int(std::min(m_rows.size(), rows.size()));
    for (int row = 0; row < kept; ++row) {
        if (m_rows[row] == rows[row])
            continue;
        m_rows[row] = rows[row];
        emit dataChanged(index(row), index(row));
    }
    const int before = count();
    if (rows.size() > m_rows.size()) {
        // The shared rows are already equal, so moving the whole list in changes just the tail:
        // from 3 rows to 5, rows 3 and 4 are announced.
        beginInsertRows({}, before, int(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    } else if (rows.size() < m_rows.size()) {
        beginRemoveRows({}, int(rows.size()), before - 1);
        m_rows = std::move(rows);
        endRemoveRows();
    }
    if (count() != before)
        emit countChanged();
}

void RowListModel::setValue(int row, const QByteArray &role, const QVariant &value)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // A role missing from the constructor's list is stored too, but data() returns nothing for it.
    m_rows[row].insert(QString::fromLatin1(role), value);
    emit dataChanged(index(row), index(row));
}

#include "moc_RowListModel.cpp"
