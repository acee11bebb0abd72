/*
 * Gives the game's single inventory its access point and finds the slot matching the item in the
 * hand, which it asks of InventoryManager and passes to the inherited FindSlot.
 */
#include "game/inventory/ItemInventoryTab.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/Slot.h"

ItemInventoryTab* ItemInventoryTab::Instance() {
    if (ItemInventoryTab* alive = _instance.get()) return alive;
    engine::GameObject* object = engine::GameObject::Find("ItemInventoryTab_Panel");
    // A failed search leaves the cache null, so the next call tries again.
    _instance = object ? object->GetComponent<ItemInventoryTab>() : nullptr;
    return _instance.get();
}

void ItemInventoryTab::Awake() {
    _instance = this;
}

Slot* ItemInventoryTab::FindItemByPickItem() const {
    InventoryManager* manager = InventoryManager::Instance();
    const ItemPtr inHand = manager ? manager->PickedItemBase() : nullptr;
    return inHand ? FindSlot(*inHand) : nullptr;
}

void ItemInventoryTab::Reflect(engine::TypeBuilder<ItemInventoryTab>& t) {
    t.Base<Inventory>();
}
