/*
 * Keeps the panel names in one table, used both to register the enumeration and to turn a value
 * back into text.
 */
#include "game/core/UIPanelType.h"

#include <array>

#include "engine/reflect/TypeBuilder.h"

namespace {

// The position in the table is the enum's number, so the order must match UIPanelType: index 6 is
// Home_Panel.
constexpr std::array<const char*, 11> kNames = {"Level_Panel",      "ItemInventoryTab_Panel",
                                                "CaiDan_Panel",     "TiShi_Mall_Panel",
                                                "AD_Panel",         "Top_Panel",
                                                "Home_Panel",       "JieSuan_Panel",
                                                "GetItem_Panel",    "XinShouJiaoCheng_Panel",
                                                "Achievement_Panel"};

}  // namespace

void RegisterUIPanelType() {
    std::vector<std::pair<std::string, int64_t>> values;
    for (size_t i = 0; i < kNames.size(); ++i) values.emplace_back(kNames[i], static_cast<int64_t>(i));
    engine::TypeRegistry::RegisterEnum<UIPanelType>("UIPanelType", std::move(values));
}

const char* UIPanelTypeName(UIPanelType type) {
    // A negative value such as -1 converts to a huge size_t, so the one comparison below covers
    // both ends.
    auto index = static_cast<size_t>(type);
    return index < kNames.size() ? kNames[index] : "?";
}
