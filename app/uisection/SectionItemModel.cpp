/*
 * Presents a section view model's items to QML by reflection. It stores no items itself: each read
 * asks the source for the item and its meta-object, so the source must outlive this model.
 */
#include "uisection/SectionItemModel.h"

#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <QMetaProperty>

SectionItemModel::SectionItemModel(const QUROGlobalSectionViewModelBase *source, QObject *parent)
    : QAbstractListModel(parent)
    , m_source(source)
{
}

int SectionItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_source->itemCount();
}

QVariant SectionItemModel::data(const QModelIndex &index, int role) const
{
    // A row the source has no item for gives a null pointer and ends in the empty variant below.
    const void *item = index.isValid() ? m_source->itemGadget(index.row()) : nullptr;
    const QMetaObject *type = m_source->itemType();
    // Inverse of roleNames(): Qt::UserRole is 256, so role 257 is property 0, while
    // Qt::DisplayRole (0) gives -257 and is refused.
    const int property = role - Qt::UserRole - 1;
    if (!item || property < 0 || property >= type->propertyCount())
        return {};
    return type->property(property).readOnGadget(item);
}

QHash<int, QByteArray> SectionItemModel::roleNames() const
{
    QHash<int, QByteArray> roles;
    const QMetaObject *type = m_source->itemType();
    for (int i = 0; i < type->propertyCount(); ++i)
        roles.insert(Qt::UserRole + 1 + i, type->property(i).name());
    return roles;
}

QVariant SectionItemModel::value(int row, const QByteArray &roleName) const
{
    // An unknown name yields role -1, which data() rejects as a negative property.
    return data(index(row), roleNames().key(roleName, -1));
}

void SectionItemModel::rowChanged(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row), index(row));
}

#include "moc_SectionItemModel.cpp"
