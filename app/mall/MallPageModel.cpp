/*
 * Serves the list of mall pages to QML, giving each row a kind name and a view model object. The
 * list is replaced whole through reset or one row at a time through setPage, and both notify
 * attached views.
 */
#include "mall/MallPageModel.h"

#include <QMetaEnum>

MallPageModel::MallPageModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int MallPageModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_pages.size());
}

QVariant MallPageModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_pages.size())
        return {};
    const Page &page = m_pages[index.row()];
    switch (role) {
    case KindRole:
        // The enum key goes out as text, so QML compares against names such as "Placeholder".
        return QString::fromLatin1(QMetaEnum::fromType<Kind>().valueToKey(int(page.kind)));
    case ViewModelRole:
        return QVariant::fromValue(page.viewModel.data());
    default:
        return {};
    }
}

QHash<int, QByteArray> MallPageModel::roleNames() const
{
    return {{KindRole, "kind"}, {ViewModelRole, "viewModel"}};
}

void MallPageModel::reset(QList<Page> pages)
{
    beginResetModel();
    m_pages = std::move(pages);
    endResetModel();
}

void MallPageModel::setPage(int row, Page page)
{
    if (row < 0 || row >= m_pages.size())
        return;
    m_pages[row] = std::move(page);
    // No role list is given, which tells views that both kind and viewModel may have changed.
    emit dataChanged(index(row), index(row));
}

#include "moc_MallPageModel.cpp"
