#pragma once

#include "uisection/QUROGlobalSectionBaseItem.h"

// A cell of the search page's video grids.
struct SearchGridViewRelationItem : QUROGlobalSectionBaseItem
{
};
