#pragma once

#include "RouteTable.h"

// The requests of the desktop host's player window. Its client sends the
// literal "sign" header; only these routes take it, every other request is
// still checked.
class NativeWindowEndpoints {
public:
    // Paths the player window calls (all registered by other groups).
    static const std::vector<std::string> &paths();
    // Marks those routes; call after every group has added its routes.
    static void addTo(RouteTable &table);
};
