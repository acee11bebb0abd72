// UIPanelType: the panels of the game. Each value's name is also the name of the panel's object
// under "UICanvas", which is how the panel stack finds it, and of its entry in "Jsons/UIPanelType".
#pragma once

#include <cstdint>

enum class UIPanelType : int32_t {
    Level_Panel = 0,
    ItemInventoryTab_Panel = 1,
    CaiDan_Panel = 2,
    TiShi_Mall_Panel = 3,
    AD_Panel = 4,
    Top_Panel = 5,
    Home_Panel = 6,
    JieSuan_Panel = 7,
    GetItem_Panel = 8,
    XinShouJiaoCheng_Panel = 9,
    Achievement_Panel = 10,
};

// Registers the enumeration's value names with the type registry.
void RegisterUIPanelType();
// The value's name ("Home_Panel"); "?" for a number that names no panel.
const char* UIPanelTypeName(UIPanelType type);
