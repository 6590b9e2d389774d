/*
 * Declares the list model behind a floating menu, where the current entry is a flag on the items
 * themselves, so replacing the items also replaces the selection.
 */
#pragma once

#include "FloatingItem.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// The entries of a floating menu (clarity or speed), one marked current.
class FloatingMenuModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the player window")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(QString currentTitle READ currentTitle NOTIFY currentChanged)

public:
    // Starts above Qt::UserRole to stay clear of Qt's built-in roles.
    enum Role { TitleRole = Qt::UserRole + 1, DefinitionRole, ValueRole, CurrentRole };

    explicit FloatingMenuModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void setItems(QList<FloatingItem> items);
    const QList<FloatingItem> &items() const { return m_items; }
    // A row outside the list gives a default-constructed item.
    FloatingItem item(int row) const { return m_items.value(row); }
    void setCurrent(int row);
    int current() const;
    QString currentTitle() const;

signals:
    void countChanged();
    void currentChanged();

private:
    // The marks come from the caller in setItems(); setCurrent() leaves at most one.
    QList<FloatingItem> m_items;
};
