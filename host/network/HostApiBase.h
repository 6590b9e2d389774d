#pragma once

#include <QString>

// The compiled-in main API host of the native client (the same build
// setting as the application's).
QString kApiBaseUrl();
