#pragma once

#include "art/ArtClient.h"
#include "art/QUROArtCategoryWidgetViewModelItem.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QUROArtCategoryWidgetViewModel;

// The right-hand side of the filter panel: the chip groups on display and
// the kept sub-category, distance and sort groups.
class QUROArtSubCategoryRigthViewModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the filter panel")
    Q_PROPERTY(QList<QObject *> groups READ groupObjects NOTIFY groupsChanged)

public:
    using Groups = QList<QUROArtCategoryWidgetViewModel *>;
    using SearchCallback = std::function<void(const OptionalChip &allCategoryItem, const OptionalChip &locationItem,
                                              const OptionalChip &sortItem)>;

    explicit QUROArtSubCategoryRigthViewModel(QObject *parent = nullptr);

    SearchCallback search;

    const Groups &groups() const { return m_display; }
    QList<QObject *> groupObjects() const;

    // The second-level groups of a first-level entry; none: search at once.
    void fetchKArtCategorySubList(const ArtChip &entry);
    // The distance group for the "附近" entry (value ""); rebuilt when forced.
    void fetchLocationSubCategoryList(bool force, const OptionalChip &entry);
    // Searches with this sort entry; the display stays empty.
    void fetchKArtSortCategory(const ArtChip &entry);
    void clearRigthWidget();

    // The first selected chip of `groups`, in order.
    static OptionalChip selectedItem(const Groups &groups);

signals:
    // The panel redraws.
    void groupsChanged();

private:
    void show(const Groups &groups);
    void runSearch(const OptionalChip &all, const OptionalChip &location, const OptionalChip &sort) const;
    // Clears every chip of `groups`, then selects `chip` in `owner`.
    static void selectOnly(const Groups &groups, QUROArtCategoryWidgetViewModel *owner, const ArtChip &chip);
    static void dispose(Groups &groups);

    ArtClient m_client;
    Groups m_display;
    Groups m_subGroups;
    Groups m_distanceGroups;
    Groups m_sortGroups;
    quint64 m_subRequest = 0;
};
