/*
 * Derives the roles from the item type's Qt properties, so a property added there becomes a role
 * without changes here. data and roleNames must use the same offset from Qt::UserRole.
 */
#include "mall/MallItemModel.h"

#include <QMetaProperty>

MallItemModel::MallItemModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MallItemModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : count();
}

QVariant MallItemModel::data(const QModelIndex &index, int role) const
{
    const QMetaObject &type = QUROMallHomeItem::staticMetaObject;
    // Qt::UserRole + 1 gives property 0 and Qt::UserRole + 3 gives property 2. Built-in roles such
    // as DisplayRole turn negative and yield an empty value.
    const int property = role - Qt::UserRole - 1;
    if (!index.isValid() || index.row() >= count() || property < 0 || property >= type.propertyCount())
        return {};
    return type.property(property).readOnGadget(&m_items[index.row()]);
}

QHash<int, QByteArray> MallItemModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    const QMetaObject &type = QUROMallHomeItem::staticMetaObject;
    for (int i = 0; i < type.propertyCount(); ++i)
        roles.insert(Qt::UserRole + 1 + i, type.property(i).name());
    return roles;
}

void MallItemModel::reset(QList<QUROMallHomeItem> items)
{
    // Compared before the move replaces the old list.
    const bool resized = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (resized)
        emit countChanged();
}

void MallItemModel::setItem(int row, const QUROMallHomeItem &item)
{
    // An equal item causes no signal, sparing views a needless refresh.
    if (row < 0 || row >= count() || m_items[row] == item)
        return;
    m_items[row] = item;
    emit dataChanged(index(row), index(row));
}

QUROMallHomeItem MallItemModel::item(int row) const
{
    return row >= 0 && row < count() ? m_items[row] : QUROMallHomeItem();
}

#include "moc_MallItemModel.cpp"
