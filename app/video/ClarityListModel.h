#pragma once

#include "network/QUROClarityItem.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The clarities of a stream, one row per clarity. Rows change in place, so a
// view's delegates survive a refresh with the same entries.
class ClarityListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by a view model")

public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        UrlRole,
        SelectedRole,
    };

    explicit ClarityListModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QUROClarityItem> &items() const { return m_items; }
    qsizetype size() const { return m_items.size(); }
    const QUROClarityItem &at(qsizetype row) const { return m_items.at(row); }

    // Replaces the rows: changed rows are updated, missing ones inserted or
    // removed at the end.
    void assign(QList<QUROClarityItem> items);
    // Marks `row` selected and every other row unselected.
    void select(qsizetype row);

private:
    QList<QUROClarityItem> m_items;
};
