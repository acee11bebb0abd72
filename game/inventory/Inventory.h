// Inventory: the slots and the rules by which items are stored, stacked, found and used. The slots
// are collected once at start (the active Slot components below, depth-first); their order is
// the search order of everything here. Stacking is by item ID, use and selection by ItemType.
// Nothing is saved: a level load empties it (RemoveAllItem).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/inventory/ItemBase.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class Slot;
class UIItem;

class Inventory : public engine::Behaviour {
public:
    // One unit of the catalogue item `id`; false (logged) for an unknown ID or when there is no room.
    bool StoreItem(int id);
    virtual bool StoreItem(const ItemPtr& item);
    Slot* FindEmptySlot() const;
    Slot* FindSlot(const ItemBase& item) const;
    Slot* FindSameIdSlot(const ItemBase& item) const;
    // Uses one unit of uiItem's item type: one from every matching stack of 2 or more, up to and
    // including the first matching stack of 1, which goes. The picked item returns to rest.
    void RemoveItem(const UIItem& uiItem);
    void RemoveItemById(const std::string& id);
    void RemoveAllItem();
    void HideOtherSlot(const Slot* s);
    void SHowAllSlot();

    const std::vector<engine::Ref<Slot>>& SlotArry() const { return slotArry_; }
    // The stack last selected; null once that stack is destroyed.
    engine::Ref<UIItem> CurrSlotUiItem;

    static void Reflect(engine::TypeBuilder<Inventory>& type);

protected:
    void Start() override;
    std::vector<engine::Ref<Slot>> slotArry_;
};
