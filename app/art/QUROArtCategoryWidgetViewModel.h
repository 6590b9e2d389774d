#pragma once

#include "art/QUROArtCategoryWidgetViewModelItem.h"
#include "art/QUROArtLocationModel.h"
#include "uisection/QUROGlobalSectionViewModelBase.h"

#include <functional>

struct QuroArtSubCategoryListModel;

// A titled group of chips on the right of the filter panel.
class QUROArtCategoryWidgetViewModel : public QUROGlobalSectionViewModelBase
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the filter panel")

public:
    static constexpr const char *kSectionCode = "QUROArtCategoryWidgetViewModel";

    explicit QUROArtCategoryWidgetViewModel(QObject *parent = nullptr);

    // One chip per third-level child of a second-level category.
    static QUROArtCategoryWidgetViewModel *buildWithArtSubCategoryModel(const QuroArtSubCategoryListModel &second,
                                                                        const QString &firstId,
                                                                        QObject *parent = nullptr);
    // "附近" with one chip per distance.
    static QUROArtCategoryWidgetViewModel *buildWithArtLocationModelList(const QList<QUROArtLocationModel> &options,
                                                                         QObject *parent = nullptr);
    // A group holding one entry.
    static QUROArtCategoryWidgetViewModel *init(const ArtChip &entry, QObject *parent = nullptr);

    // Runs with the tapped chip.
    std::function<void(const ArtChip &item)> onTap;

    const QList<ArtChip> &chips() const { return itemsOf<ArtChip>(); }
    // The first selected chip, if any.
    OptionalChip selectedChip() const;
    void setSelected(int index, bool selected);

    Q_INVOKABLE void clickCategoryItem(int index);
};
