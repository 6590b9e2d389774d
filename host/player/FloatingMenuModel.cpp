/*
 * Serves menu entries to a view as a flat list and keeps track of which one is current. setItems()
 * replaces the whole list under a model reset, while setCurrent() changes the marks in place. Both
 * end with currentChanged(), because the current row and its title are searched from the marks and
 * not stored.
 */
#include "FloatingMenuModel.h"

FloatingMenuModel::FloatingMenuModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int FloatingMenuModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant FloatingMenuModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    const FloatingItem &item = m_items[index.row()];
    switch (role) {
    case TitleRole: return item.title;
    case DefinitionRole: return item.definition;
    case ValueRole: return item.expendValue;
    case CurrentRole: return item.isCurrntPlaying;
    default: return {};
    }
}

QHash<int, QByteArray> FloatingMenuModel::roleNames() const
{
    return {{TitleRole, "title"}, {DefinitionRole, "definition"}, {ValueRole, "value"}, {CurrentRole, "current"}};
}

void FloatingMenuModel::setItems(QList<FloatingItem> items)
{
    // Compared before the move, while the old size is still known.
    const bool countChanges = items.size() != m_items.size();
    beginResetModel();
    m_items = std::move(items);
    endResetModel();
    if (countChanges)
        emit countChanged();
    emit currentChanged();
}

void FloatingMenuModel::setCurrent(int row)
{
    for (int i = 0; i < m_items.size(); ++i) {
        // Rows already marked correctly stay silent: moving from row 1 to row 3 reports just those
        // two. A row outside the list, such as -1, clears the mark.
        if (m_items[i].isCurrntPlaying == (i == row))
            continue;
        m_items[i].isCurrntPlaying = i == row;
        emit dataChanged(index(i), index(i), {CurrentRole});
    }
    emit currentChanged();
}

int FloatingMenuModel::current() const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items[i].isCurrntPlaying)
            return i;
    return -1;
}

QString FloatingMenuModel::currentTitle() const
{
    const int row = current();
    return row < 0 ? QString() : m_items[row].title;
}

#include "moc_FloatingMenuModel.cpp"
