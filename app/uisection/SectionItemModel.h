#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class QUROGlobalSectionViewModelBase;

// The items of a section view model, one row per item; the roles are the
// properties of the item type. Rows change in place.
class SectionItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a section view model")

public:
    explicit SectionItemModel(const QUROGlobalSectionViewModelBase *source, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The value of a role by name; an invalid variant for an unknown row or role.
    QVariant value(int row, const QByteArray &roleName) const;

    // Runs `change`, which replaces the items, as a reset of the model.
    template <class Change>
    void reset(Change change)
    {
        beginResetModel();
        change();
        endResetModel();
    }
    void rowChanged(int row);

private:
    const QUROGlobalSectionViewModelBase *m_source;
};
