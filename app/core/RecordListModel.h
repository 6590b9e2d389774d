#pragma once

#include "core/RecordListBase.h"

#include <algorithm>
#include <functional>

// One role of a record: its name in QML and how to read it: a data member,
// a member function or a function taking the record.
template <class Record>
struct RecordRole
{
    template <class Reader>
    RecordRole(const char *roleName, Reader reader)
        : name(roleName)
        , read([reader](const Record &record) { return QVariant::fromValue(std::invoke(reader, record)); })
    {
    }

    QByteArray name;
    std::function<QVariant(const Record &)> read;
};

// A list for QML of `Record` values. The record declares its roles once:
//     static QList<RecordRole<Record>> roles();
// Refreshing with setRecords() changes rows in place, so a view keeps the
// delegates of the rows that stay the same.
template <class Record>
class RecordListModel : public RecordListBase
{
public:
    explicit RecordListModel(QObject *parent = nullptr)
        : RecordListBase(parent)
    {
    }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_records.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        const qsizetype field = role - Qt::UserRole - 1;
        if (!index.isValid() || index.row() >= m_records.size() || field < 0 || field >= table().size())
            return {};
        return table()[field].read(m_records[index.row()]);
    }

    QHash<int, QByteArray> roleNames() const override
    {
        QHash<int, QByteArray> names;
        for (qsizetype i = 0; i < table().size(); ++i)
            names.insert(Qt::UserRole + 1 + int(i), table()[i].name);
        return names;
    }

    const QList<Record> &records() const { return m_records; }
    // The record of `row`; a default one past the end.
    Record at(int row) const { return m_records.value(row); }

    // Replaces the records: rows whose roles differ are updated, missing
    // ones inserted or removed at the end.
    void setRecords(QList<Record> records)
    {
        const qsizetype kept = std::min(m_records.size(), records.size());
        for (qsizetype row = 0; row < kept; ++row) {
            const bool changed = !same(m_records[row], records[row]);
            m_records[row] = records[row];
            if (changed)
                emit dataChanged(index(int(row)), index(int(row)));
        }
        const int before = count();
        if (records.size() > m_records.size()) {
            beginInsertRows({}, before, int(records.size()) - 1);
            m_records = std::move(records);
            endInsertRows();
        } else if (records.size() < m_records.size()) {
            beginRemoveRows({}, int(records.size()), before - 1);
            m_records = std::move(records);
            endRemoveRows();
        }
        if (count() != before)
            emit countChanged();
    }
    void clear() { setRecords({}); }

    void append(Record record)
    {
        beginInsertRows({}, count(), count());
        m_records.append(std::move(record));
        endInsertRows();
        emit countChanged();
    }

    // Replaces one row; nothing past the end.
    void updateAt(int row, Record record)
    {
        if (row < 0 || row >= count())
            return;
        m_records[row] = std::move(record);
        emit dataChanged(index(row), index(row));
    }

private:
    static const QList<RecordRole<Record>> &table()
    {
        static const QList<RecordRole<Record>> roles = Record::roles();
        return roles;
    }

    static bool same(const Record &a, const Record &b)
    {
        return std::all_of(table().cbegin(), table().cend(),
                           [&](const RecordRole<Record> &role) { return role.read(a) == role.read(b); });
    }

    QList<Record> m_records;
};
