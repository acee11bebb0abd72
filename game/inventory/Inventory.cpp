// The inventory's store, find and use rules.
#include "game/inventory/Inventory.h"

#include <charconv>

#include "engine/reflect/TypeBuilder.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemGallery.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"

// Clearing first keeps slots from being listed twice. The order of the children is the order in
// which empty slots are filled.
void Inventory::Start() {
    slotArry_.clear();
    for (Slot* slot : gameObject()->GetComponentsInChildren<Slot>()) slotArry_.emplace_back(slot);
}

// An unknown id and a missing manager both become a null item, which the overload below reports
// and refuses.
bool Inventory::StoreItem(int id) {
    InventoryManager* manager = InventoryManager::Instance();
    return StoreItem(manager ? manager->GetItemById(id) : nullptr);
}

bool Inventory::StoreItem(const ItemPtr& item) {
    if (!item) {
        engine::Debug::LogWarning("要存储的物品ID不存在");
        return false;
    }
    // A stack with the same ID is preferred to an empty slot, so an item already held can still be
    // stored when no slot is free.
    Slot* slot = FindSameIdSlot(*item);
    if (!slot) slot = FindEmptySlot();
    if (!slot) {
        engine::Debug::LogWarning("已经没有空槽了");
        return false;
    }
    slot->StoreItem(item);
    // Noted after the item is in its slot, so a refused item does not count as met.
    ItemGallery::NoteMet(item->Name);
    return true;
}

Slot* Inventory::FindEmptySlot() const {
    for (const auto& slot : slotArry_) {
        if (slot && !slot->IsOccupied()) return slot.get();
    }
    return nullptr;
}

// Matches by ItemType, so items with different IDs can match; StoreItem stacks through
// FindSameIdSlot instead.
Slot* Inventory::FindSlot(const ItemBase& item) const {
    for (const auto& slot : slotArry_) {
        UIItem* stack = slot ? slot->Stack() : nullptr;
        if (stack && stack->Item && stack->Item->ItemType == item.ItemType) return slot.get();
    }
    return nullptr;
}

Slot* Inventory::FindSameIdSlot(const ItemBase& item) const {
    for (const auto& slot : slotArry_) {
        UIItem* stack = slot ? slot->Stack() : nullptr;
        if (stack && stack->Item && stack->Item->ID == item.ID) return slot.get();
    }
    return nullptr;
}

// Takes one from each stack of the type in slot order and stops at the first that holds fewer than
// two, which is destroyed. Stacks of 3, 1, 2 become 2, gone, 2.
void Inventory::RemoveItem(const UIItem& uiItem) {
    if (!uiItem.Item) return;
    // The type is read once: uiItem may be one of the stacks that goes.
    const ItemType type = uiItem.Item->ItemType;
    for (const auto& slot : slotArry_) {
        UIItem* stack = slot ? slot->Stack() : nullptr;
        if (!stack || !stack->Item || stack->Item->ItemType != type) continue;
        slot->CloseUsedItem();
        // Gives all slots the pointer again, undoing an earlier HideOtherSlot.
        SHowAllSlot();
        if (stack->Amount < 2) {
            engine::Object::Destroy(stack->gameObject());
            return;
        }
        stack->ReduceAmount(1);
    }
}

void Inventory::RemoveItemById(const std::string& id) {
    int value = 0;
    const char* end = id.data() + id.size();
    auto [at, error] = std::from_chars(id.data(), end, value);
    // The whole string has to be the number: "12" and "-3" pass, while "", " 12", "+12", "12a" and
    // values too large for an int are logged and remove nothing.
    if (error != std::errc() || at != end || id.empty()) {
        engine::Debug::LogError("RemoveItemById: \"" + id + "\" is not a whole decimal number");
        return;
    }
    for (const auto& slot : slotArry_) {
        UIItem* stack = slot ? slot->Stack() : nullptr;
        // The ID just picks the stack; RemoveItem then works by its type, so stacks with another
        // ID but the same type are reduced too.
        if (stack && stack->Item && stack->Item->ID == value) RemoveItem(*stack);
    }
}

void Inventory::RemoveAllItem() {
    for (const auto& slot : slotArry_) {
        if (slot && slot->IsOccupied()) slot->ClearItemInfo();
    }
    SHowAllSlot();
    // A pick in progress could refer to an item that has just been cleared, so it is ended as
    // well.
    if (InventoryManager* manager = InventoryManager::Instance()) {
        manager->set_isPickedItem(false);
        manager->ReturnPickedObjectToRest();
    }
}

// Other slots stop taking the pointer until SHowAllSlot. A null argument matches no slot and so
// turns them all off.
void Inventory::HideOtherSlot(const Slot* s) {
    for (const auto& slot : slotArry_) {
        if (slot && slot.get() != s) slot->SetTakesPointer(false);
    }
}

void Inventory::SHowAllSlot() {
    for (const auto& slot : slotArry_) {
        if (slot) slot->SetTakesPointer(true);
    }
}

void Inventory::Reflect(engine::TypeBuilder<Inventory>& t) {
    t.Base<engine::Behaviour>()
        .Field("CurrSlotUiItem", &Inventory::CurrSlotUiItem)
        .Method("RemoveItemById", &Inventory::RemoveItemById)
        .Method("SHowAllSlot", &Inventory::SHowAllSlot);
}
