/*
 * Keeps the list of stream clarities and reports each change as narrowly as it can. Both ways of
 * changing it run through assign(), which compares old and new rows and signals only the
 * differences; select() just prepares a list with new flags for it.
 */
#include "video/ClarityListModel.h"

#include <algorithm>

ClarityListModel::ClarityListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int ClarityListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ClarityListModel::data(const QModelIndex &index, int role) const
{
    // Rows past the end, as from an index kept across a shrink, give an empty variant.
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const QUROClarityItem &item = m_items[index.row()];
    switch (role) {
    case NameRole:
        return item.name;
    case UrlRole:
        return item.url;
    case SelectedRole:
        return item.selected;
    default:
        return {};
    }
}

QHash<int, QByteArray> ClarityListModel::roleNames() const
{
    return {{NameRole, "name"}, {UrlRole, "url"}, {SelectedRole, "selected"}};
}

void ClarityListModel::assign(QList<QUROClarityItem> items)
{
    // Only the common prefix is compared: going from 3 rows to 5 checks rows 0 to 2 and then
    // inserts 3 and 4; from 5 to 3 it removes 3 and 4.
    const int kept = int(std::min(m_items.size(), items.size()));
    for (int row = 0; row < kept; ++row) {
        if (m_items[row] == items[row])
            continue;
        m_items[row] = items[row];
        emit dataChanged(index(row), index(row));
    }
    if (items.size() > m_items.size()) {
        beginInsertRows({}, int(m_items.size()), int(items.size()) - 1);
        // The prefix already matches the new list, so swapping in the whole list changes only the
        // announced tail.
        m_items = std::move(items);
        endInsertRows();
    } else if (items.size() < m_items.size()) {
        beginRemoveRows({}, int(items.size()), int(m_items.size()) - 1);
        m_items = std::move(items);
        endRemoveRows();
    }
}

void ClarityListModel::select(qsizetype row)
{
    // Works on a copy, as assign() needs the old rows to find the differences. A row outside the
    // list, such as -1, leaves nothing selected.
    QList<QUROClarityItem> items = m_items;
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i].selected = i == row;
    assign(std::move(items));
}

#include "moc_ClarityListModel.cpp"
