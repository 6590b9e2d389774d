#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The pages of the mall home, one per category: the recommendation page,
// then category pages, each a placeholder until first shown. Rows change in
// place, so pages already built keep their state.
class MallPageModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the mall home view model")

public:
    enum class Kind {
        Recommend,
        Placeholder,
        Category,
    };
    Q_ENUM(Kind)

    struct Page
    {
        Kind kind = Kind::Placeholder;
        QPointer<QObject> viewModel;
    };

    enum Role {
        KindRole = Qt::UserRole + 1,
        ViewModelRole,
    };

    explicit MallPageModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Page> &pages() const { return m_pages; }
    void reset(QList<Page> pages);
    void setPage(int row, Page page);

private:
    QList<Page> m_pages;
};
