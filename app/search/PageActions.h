#pragma once

#include <QString>

class Navigator;

// What the search and filter pages do on a tap.
namespace PageActions {

// The video jump with no jump address.
void openVideo(const QString &itemId, const QString &skipType);
// The back arrow: shows the home top bar again (desktop), then leaves the
// page on `navigator`, or closes the pages through the host when there is
// nothing to go back to.
void goBack(Navigator *navigator);

} // namespace PageActions
