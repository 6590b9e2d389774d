#pragma once

#include "core/RecordListModel.h"
#include "uisection/QUROGlobalSectionBaseItem.h"

#include <optional>

// A chip of the filter panel or an entry of its left column: itemTitle,
// itemDesc and imageUrl are its title, description and picture; value,
// value2 and value3 what a search sends for it.
struct QUROArtCategoryWidgetViewModelItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(QString value MEMBER value)

public:
    bool selected = false;
    QString value;
    std::optional<QString> value2;
    std::optional<QString> value3;

    static QUROArtCategoryWidgetViewModelItem make(const QString &title, const QString &value, bool selected = false)
    {
        QUROArtCategoryWidgetViewModelItem item;
        item.itemTitle = title;
        item.value = value;
        item.selected = selected;
        return item;
    }

    // As an entry of the panel's left column.
    static QList<RecordRole<QUROArtCategoryWidgetViewModelItem>> roles()
    {
        using I = QUROArtCategoryWidgetViewModelItem;
        return {{"title", &I::itemTitle}, {"image", &I::imageUrl}, {"selected", &I::selected}, {"value", &I::value}};
    }
};

using ArtChip = QUROArtCategoryWidgetViewModelItem;
using OptionalChip = std::optional<ArtChip>;
