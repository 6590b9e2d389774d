/*
 * Flattens the label groups into list rows for the view. reset() lays out the rows; after that the
 * nodes, shared with the view model, change outside this class and refresh() makes the views read
 * them again. node() leads from a tapped row and column back to the shared node.
 */
#include "filterpage/LabelRowModel.h"

#include <QVariantMap>

int LabelRowModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant LabelRowModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows[index.row()];
    switch (role) {
    case LabelsRole: {
        QVariantList labels;
        for (const auto &node : row.nodes)
            labels.append(QVariantMap{{QStringLiteral("name"), node->name},
                                      {QStringLiteral("selected"), node->selected},
                                      {QStringLiteral("clickable"), node->clickable}});
        return labels;
    }
    case ShownRole:
        // A group row has no owner and stays shown; a sub-row follows its owner's expanded flag.
        return !row.owner || row.owner->expanded;
    case SubRowRole:
        return row.owner != nullptr;
    default:
        return {};
    }
}

QHash<int, QByteArray> LabelRowModel::roleNames() const
{
    return {{LabelsRole, "labels"}, {ShownRole, "shown"}, {SubRowRole, "subRow"}};
}

void LabelRowModel::reset(const QList<VideoLabelViewItem::Node> &groups)
{
    beginResetModel();
    m_rows.clear();
    for (const auto &group : groups) {
        // Groups without children take no row, so a row number is not a group number.
        if (!group->hasChildren())
            continue;
        // Copies the list of pointers, not the nodes, which is why later taps show through.
        m_rows.append({*group->children, nullptr});
        for (const auto &child : std::as_const(*group->children)) {
            if (child->hasChildren())
                m_rows.append({*child->children, child});
        }
    }
    endResetModel();
}

void LabelRowModel::refresh()
{
    // An empty model has no last row to name. The sub-row role is left out because only reset()
    // can change it.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0), index(int(m_rows.size()) - 1), {LabelsRole, ShownRole});
}

VideoLabelViewItem::Node LabelRowModel::node(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= m_rows[row].nodes.size())
        return nullptr;
    return m_rows[row].nodes[column];
}

#include "moc_LabelRowModel.cpp"
