/*
 * Pairs each tab's bar item with its page entry in two lists that share one row number, and offers
 * both as roles of a single row. HomeTopBarViewModel fills the model with reset once the channels
 * are assembled, then replaces single rows through setItem and setPage.
 */
#pragma once

#include "home/HomeBarItem.h"
#include "home/HomePageEntry.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The tabs with their pages, one row per tab. Rows change in place so the
// pages already built keep their state.
class HomeTabModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by HomeTopBarViewModel")

public:
    enum Role {
        // Starts above Qt::UserRole so that no role collides with Qt's own, such as DisplayRole.
        TitleRole = Qt::UserRole + 1,
        BlockIndexRole,
        H5UrlRole,
        FontSizeRole,
        GradientStartRole,
        GradientEndRole,
        PageTypeRole,
        PageComponentRole,
        PagePropertiesRole,
    };

    explicit HomeTabModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<HomeBarItem> &items() const { return m_items; }
    const QList<HomePageEntry> &pages() const { return m_pages; }

    // Expects lists of equal length, since row n of one belongs to row n of the other.
    void reset(QList<HomeBarItem> items, QList<HomePageEntry> pages);
    void setItem(int row, const HomeBarItem &item);
    void setPage(int row, const HomePageEntry &page);

private:
    QList<HomeBarItem> m_items;
    QList<HomePageEntry> m_pages;
};
