#pragma once

#include <QString>
#include <QVariantMap>

// The service hosts of the native client: the compiled-in values (the same
// build settings as the application's) unless replaced at start.
QString kApiBaseUrl();
QString kH5WebBaseUrl();

// Replaces the hosts named in `hosts` ("apiBaseUrl", "h5WebBaseUrl"); the
// other keys are the application's.
void applyHostServiceHosts(const QVariantMap &hosts);
