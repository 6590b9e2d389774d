#pragma once

#include "Settings.h"

// The whole service: storage, catalogue, media and the HTTP server on
// 127.0.0.1. run() returns when the server stops.
class Service {
public:
    explicit Service(Settings settings);
    int run();
    static void stopRunning();

private:
    Settings m_settings;
};
