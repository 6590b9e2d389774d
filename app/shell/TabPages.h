#pragma once

#include "core/QmlTypeTable.h"

// The pages of the home window's fixed tabs, by slot. The module that owns a
// tab's page registers it; the home window asks by slot.
namespace tabslots {
inline constexpr char kMall[] = "mall";
inline constexpr char kArt[] = "art";
inline constexpr char kMine[] = "mine";
} // namespace tabslots

class TabPages
{
public:
    static QmlTypeTable &table();
};
