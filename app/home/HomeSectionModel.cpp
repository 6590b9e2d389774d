/*
 * Exposes the laid-out rows of a home page to QML as a read-only list. reset() replaces all rows
 * at once, and data() serves their fields under the names given by roleNames().
 */
#include "home/HomeSectionModel.h"

HomeSectionModel::HomeSectionModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int HomeSectionModel::rowCount(const QModelIndex &parent) const
{
    // The list is flat: a valid parent is a row, and rows have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant HomeSectionModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case KindRole:
        return row.kind;
    case ComponentRole:
        return row.component;
    case SectionViewModelRole:
        // The row holds a plain pointer that this model never deletes, so the view model must
        // outlive its row. It is null where the row has none.
        return QVariant::fromValue(row.viewModel);
    case Component2Role:
        return row.component2;
    case SectionViewModel2Role:
        return QVariant::fromValue(row.viewModel2);
    default:
        return {};
    }
}

QHash<int, QByteArray> HomeSectionModel::roleNames() const
{
    return {{KindRole, "kind"},
            {ComponentRole, "component"},
            {SectionViewModelRole, "sectionViewModel"},
            {Component2Role, "component2"},
            {SectionViewModel2Role, "sectionViewModel2"}};
}

void HomeSectionModel::reset(QList<Row> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

#include "moc_HomeSectionModel.cpp"
