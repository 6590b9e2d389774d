#pragma once

#include <QUrl>

// Where the session's secrets may go: the API and catalogue origins only.
namespace serviceorigin {

// True when `url` is on the API or the catalogue origin of the current
// configuration.
bool trusted(const QUrl &url);

} // namespace serviceorigin
