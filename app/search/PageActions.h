#pragma once

#include <QString>

// What the search pages do on a tap.
namespace PageActions {

// The video jump with no jump address.
void openVideo(const QString &itemId, const QString &skipType);

} // namespace PageActions
