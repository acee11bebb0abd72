/*
 * Puts the screens' classes and the panel enumeration into the type registry in one pass. Each
 * registration is guarded by a lookup, so a repeated call adds nothing. The enumeration matters to
 * the panel table as well: UIPanelInfo looks it up after reading an entry, so this pass has to run
 * before the table is read.
 */
#include "game/core/panels/ScreensTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/core/BasePanel.h"
#include "game/core/CanvasGroupPanel.h"
#include "game/core/GameFacade.h"
#include "game/core/UIManager.h"
#include "game/core/UIPanelInfo.h"
#include "game/core/UIPanelType.h"
#include "game/core/panels/AD_Panel.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "game/core/panels/Home_Panel.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/core/panels/XinShouJiaoCheng_Panel.h"
#include "game/hints/TiShi_Mall_Panel.h"
#include "game/inventory/GetItem_Panel.h"
#include "game/inventory/ItemInventoryTab_Panel.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelScrollRectEvent.h"
#include "game/levels/Level_Panel.h"
#include "game/sdk/ZvSdk.h"

namespace {
template <typename T>
void Once(const char* name) {
    // The lookup goes by C++ type, not by name: a type that is already registered keeps its
    // registration, and the name given here is ignored.
    if (!engine::TypeRegistry::Find<T>()) engine::TypeRegistry::Register<T>(name);
}
}  // namespace

void RegisterScreensTypes() {
    // An enumeration has its own lookup and register calls, so it cannot go through Once.
    if (!engine::TypeRegistry::FindEnum(typeid(UIPanelType))) RegisterUIPanelType();
    Once<UIPanelInfo>("UIPanelInfo");
    Once<UIManager::UIPanelTypeJson>("UIPanelTypeJson");
    Once<Level>("Level");
    // The two base classes go ahead of the panels that name CanvasGroupPanel as their base in
    // Reflect.
    Once<BasePanel>("BasePanel");
    Once<CanvasGroupPanel>("CanvasGroupPanel");
    Once<GameFacade>("GameFacade");
    Once<Home_Panel>("Home_Panel");
    Once<CaiDan_Panel>("CaiDan_Panel");
    Once<Top_Panel>("Top_Panel");
    Once<AD_Panel>("AD_Panel");
    Once<XinShouJiaoCheng_Panel>("XinShouJiaoCheng_Panel");
    Once<JieSuan_Panel>("JieSuan_Panel");
    Once<Level_Panel>("Level_Panel");
    Once<LevelEvent>("LevelEvent");
    Once<LevelScrollRectEvent>("LevelScrollRectEvent");
    Once<ItemInventoryTab_Panel>("ItemInventoryTab_Panel");
    Once<TiShi_Mall_Panel>("TiShi_Mall_Panel");
    Once<GetItem_Panel>("GetItem_Panel");
    Once<Achievement_Panel>("Achievement_Panel");
    Once<ZvSdk>("ZvSdk");
}
