#pragma once

#include "core/RecordListBase.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <memory>

// Rows of shared, unchanging entries told apart by a key (the member `Key`):
// a later page adds only the rows not shown yet, and a row can leave and
// come back in its place, so a view keeps its other delegates. Subclasses
// give the roles (data, roleNames).
template <typename T, QString T::*Key>
class SharedRowList : public RecordListBase
{
public:
    using Entry = std::shared_ptr<const T>;
    using RecordListBase::RecordListBase;

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    Entry at(int row) const { return m_rows.value(row); }
    bool contains(const QString &key) const
    {
        return std::any_of(m_rows.cbegin(), m_rows.cend(), [&](const Entry &row) { return (*row).*Key == key; });
    }

    void reset(const QList<Entry> &rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
        emit countChanged();
    }

    // Adds the rows not shown yet, at the end.
    void appendNew(const QList<Entry> &rows)
    {
        QList<Entry> fresh;
        for (const Entry &row : rows)
            if (!contains((*row).*Key))
                fresh << row;
        if (fresh.isEmpty())
            return;
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + fresh.size() - 1));
        m_rows << fresh;
        endInsertRows();
        emit countChanged();
    }

    void insert(int row, const Entry &entry)
    {
        row = std::clamp(row, 0, int(m_rows.size()));
        beginInsertRows({}, row, row);
        m_rows.insert(row, entry);
        endInsertRows();
        emit countChanged();
    }

    // The same row with new values (its key unchanged): views keep the delegate.
    void replace(int row, const Entry &entry)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        m_rows[row] = entry;
        emit dataChanged(index(row), index(row));
    }

    void remove(int row)
    {
        if (row < 0 || row >= m_rows.size())
            return;
        beginRemoveRows({}, row, row);
        m_rows.removeAt(row);
        endRemoveRows();
        emit countChanged();
    }

private:
    QList<Entry> m_rows;
};
