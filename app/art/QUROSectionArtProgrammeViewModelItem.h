#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

// An organisation cell of the art grid: itemId is the organisation id,
// itemTitle its name, itemDesc its category, imageUrl its logo.
struct QUROSectionArtProgrammeViewModelItem : QUROGlobalSectionBaseItem
{
    Q_GADGET
    Q_PROPERTY(QString logoUrl READ logoUrl)

public:
    // The logo at grid size; empty without a logo, so the placeholder shows.
    QString logoUrl() const;
};
