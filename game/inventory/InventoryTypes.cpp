/*
 * Enters the item enumeration and the inventory's components into the engine's type registry, each
 * component under a string equal to its class name. It is one flat list without conditions, run by
 * a single call.
 */
#include "game/inventory/InventoryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/commands/ItemCommands.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemFollowMouse.h"
#include "game/inventory/ItemGallery.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/PickItemDrag.h"
#include "game/inventory/PickItemDraggable.h"
#include "game/inventory/Slot.h"
#include "game/inventory/StoreItem.h"
#include "game/inventory/UIItem.h"

namespace game {

// A new component of the inventory needs its own line here, or the registry won't know it by name.
void RegisterInventoryTypes() {
    using engine::TypeRegistry;
    // The enumeration has its own function because it is registered as a list of names and values,
    // built from the table in ItemType.cpp, and not through a Reflect method.
    RegisterItemType();
    TypeRegistry::Register<InventoryManager>("InventoryManager");
    TypeRegistry::Register<Inventory>("Inventory");
    TypeRegistry::Register<ItemInventoryTab>("ItemInventoryTab");
    TypeRegistry::Register<UIItem>("UIItem");
    TypeRegistry::Register<Slot>("Slot");
    TypeRegistry::Register<PickItemDraggable>("PickItemDraggable");
    TypeRegistry::Register<PickItemDrag>("PickItemDrag");
    TypeRegistry::Register<StoreItem>("StoreItem");
    TypeRegistry::Register<ItemGallery>("ItemGallery");
    TypeRegistry::Register<ItemFollowMouse>("ItemFollowMouse");
    TypeRegistry::Register<ItemInteractionByPlot>("ItemInteractionByPlot");
    TypeRegistry::Register<ItemShowPanel>("ItemShowPanel");
    TypeRegistry::Register<JudgeSlot>("JudgeSlot");
    TypeRegistry::Register<SetPickItemPos>("SetPickItemPos");
}

}  // namespace game
