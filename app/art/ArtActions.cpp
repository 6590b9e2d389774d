/*
 * Passes the search page's name to artroutes::openPage with an empty argument map.
 */
#include "art/ArtActions.h"

#include "art/ArtRoutes.h"

void ArtActions::openSearch() const
{
    artroutes::openPage(artroutes::kSearchPage);
}

#include "moc_ArtActions.cpp"
