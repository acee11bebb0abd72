// The list of the game's registered types, bases before the classes built on them.
#include "game/GameTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/achievements/AchievementScrollRectEvent.h"
#include "game/achievements/Achievement_Panel.h"
#include "game/achievements/Card.h"
#include "game/achievements/CardEvent.h"
#include "game/commands/CommandTypes.h"
#include "game/commands/MotionCommandTypes.h"
#include "game/core/BasePanel.h"
#include "game/core/CanvasGroupPanel.h"
#include "game/core/GameFacade.h"
#include "game/core/Loading.h"
#include "game/core/PTextureMgr.h"
#include "game/core/UIDepth.h"
#include "game/core/UIManager.h"
#include "game/core/UIPanelInfo.h"
#include "game/core/UIPanelType.h"
#include "game/core/panels/AD_Panel.h"
#include "game/core/panels/CaiDan_Panel.h"
#include "game/core/panels/Home_Panel.h"
#include "game/core/panels/JieSuan_Panel.h"
#include "game/core/panels/Top_Panel.h"
#include "game/core/panels/XinShouJiaoCheng_Panel.h"
#include "game/framework/ZVDialogManager.h"
#include "game/hints/HintTypes.h"
#include "game/inventory/GetItem_Panel.h"
#include "game/inventory/InventoryTypes.h"
#include "game/inventory/ItemInventoryTab_Panel.h"
#include "game/levels/LevelTypes.h"
#include "game/levels/Level_Panel.h"
#include "game/minigames/MiniGameTypes.h"
#include "game/presentation/PresentationTypes.h"
#include "game/sdk/SdkTypes.h"

namespace game {

// Fills the type registry in one straight pass, mixing direct Register calls with functions that
// register a whole group from another module. The order of the calls is the only thing that puts a
// base ahead of its derived classes, so a new type belongs after its base, even when that base is
// registered inside one of the group functions.
void RegisterGameTypes() {
    using engine::TypeRegistry;
    // The framework, presentation and SDK groups come first, so the game's own types below can
    // build on them.
    Zelvo::RegisterFrameworkTypes();
    RegisterPresentationTypes();
    RegisterSdkTypes();

    RegisterUIPanelType();
    TypeRegistry::Register<UIPanelInfo>("UIPanelInfo");
    // The name is a literal passed beside the type, here without the enclosing UIManager. Renaming
    // a class in C++ therefore leaves its registered name as it was until the string is changed
    // too.
    TypeRegistry::Register<UIManager::UIPanelTypeJson>("UIPanelTypeJson");
    TypeRegistry::Register<Card>("Card");

    // The two general panel classes go in ahead of the specific panels and of the level, inventory
    // and hint groups.
    TypeRegistry::Register<BasePanel>("BasePanel");
    TypeRegistry::Register<CanvasGroupPanel>("CanvasGroupPanel");
    TypeRegistry::Register<Level_Panel>("Level_Panel");
    RegisterLevelTypes();
    RegisterInventoryTypes();
    TypeRegistry::Register<ItemInventoryTab_Panel>("ItemInventoryTab_Panel");
    TypeRegistry::Register<CaiDan_Panel>("CaiDan_Panel");
    RegisterHintTypes();
    TypeRegistry::Register<AD_Panel>("AD_Panel");
    TypeRegistry::Register<Top_Panel>("Top_Panel");
    TypeRegistry::Register<Home_Panel>("Home_Panel");
    TypeRegistry::Register<JieSuan_Panel>("JieSuan_Panel");
    TypeRegistry::Register<GetItem_Panel>("GetItem_Panel");
    TypeRegistry::Register<XinShouJiaoCheng_Panel>("XinShouJiaoCheng_Panel");
    TypeRegistry::Register<Achievement_Panel>("Achievement_Panel");
    TypeRegistry::Register<AchievementScrollRectEvent>("AchievementScrollRectEvent");
    TypeRegistry::Register<CardEvent>("CardEvent");

    TypeRegistry::Register<GameFacade>("GameFacade");
    TypeRegistry::Register<Loading>("Loading");
    TypeRegistry::Register<PTextureMgr>("PTextureMgr");
    TypeRegistry::Register<UIDepth>("UIDepth");

    // The command and mini-game groups run last, when the panels, GameFacade and the other types
    // above are already registered.
    RegisterCommandTypes();
    RegisterMotionCommandTypes();
    RegisterMiniGameTypes();
}

}  // namespace game
