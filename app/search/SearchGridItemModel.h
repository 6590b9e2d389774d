/*
 * Declares a list model that owns its cells by value, serves them to QML by role and gives C++
 * callers the whole list.
 */
#pragma once

#include "search/SearchGridViewRelationItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The cells of one video grid of the search page.
class SearchGridItemModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by SearchGridViewViewModel")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        // Starts above Qt::UserRole to keep clear of Qt's own roles. A new role also needs a case
        // in data() and a name in roleNames().
        ItemIdRole = Qt::UserRole + 1,
        TitleRole,
        DescRole,
        ImageRole,
        SkipTypeRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int count() const { return int(m_items.size()); }
    // Refers to the live list, so copy it before building a changed one for reset().
    const QList<SearchGridViewRelationItem> &items() const { return m_items; }
    void reset(QList<SearchGridViewRelationItem> items);

signals:
    void countChanged();

private:
    QList<SearchGridViewRelationItem> m_items;
};
