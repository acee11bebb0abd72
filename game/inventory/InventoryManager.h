// InventoryManager: the item catalogue and the item in the player's hand. It lives on the main
// scene's "InventoryManager_Empty" and reads "Jsons/Item" once when it starts.
//
// The picked item is one world object (pickedItem) with a sprite, a highlight child (0), a marker
// child (1) shown while an item of type d_sdt is dragged, a UIItem whose Item is the item in the
// hand, a trigger collider and the picked item's draggable. Its hold goes
//   rest (at OriPickItemPos) → selected (a slot put it on its stack, PickItem) → dragging
//   ↔ highlighted (over a target that accepts it) → back to rest (used, or dropped elsewhere).
// PickeUIItem->Item stays set after the hold ends, so the last picked item is still known.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/inventory/ItemBase.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class UIItem;

class InventoryManager : public engine::Behaviour {
public:
    // The live manager, or the one on the active object "InventoryManager_Empty"; null when none.
    static InventoryManager* Instance();

    const std::vector<ItemPtr>& itemList() const { return itemList_; }
    void set_itemList(std::vector<ItemPtr> items) { itemList_ = std::move(items); }
    // The first record of the catalogue with this ID; null when there is none.
    ItemPtr GetItemById(int id) const;
    // Reads "Jsons/Item" into itemList; stops at the first faulty record (logged with its place),
    // keeping those before it.
    void ParseItemJson();

    // The picked item.
    bool IsPickedItem() const { return isPickedItem; }
    engine::GameObject* PickedItem() const { return pickedItem.get(); }
    UIItem* PickeUIItemComponent() const { return PickeUIItem.get(); }
    // The item in the hand (null when none was ever picked, or it was forgotten).
    ItemPtr PickedItemBase() const;
    void set_isPickedItem(bool picked) { isPickedItem = picked; }

    void PickItem(const ItemPtr& item);
    void SetPickItemScale();
    void ShowPickItemInfo();
    void HidePickItemInfo2();
    void PickItemAni();
    void HidePickItemInfo(bool needSetScale);
    void RestoreUsedItem();
    void SetPickUIItemNull();
    // Puts the picked object back at its rest place without ending anything else: deactivated,
    // moved, activated again (so contacts and tweens of the old place end).
    void ReturnPickedObjectToRest();

    bool FirstPlayAni = true;
    engine::Color OrihHight{1, 1, 1, 1};
    engine::Vec3 OriPickItemPos;
    engine::Ref<engine::GameObject> pickedItem;
    bool OpenPickItemAni = true;

    static void Reflect(engine::TypeBuilder<InventoryManager>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GameObject* HighlightChild() const;
    void EndHighlight();

    inline static engine::Ref<InventoryManager> _instance;
    std::vector<ItemPtr> itemList_;
    engine::Ref<UIItem> PickeUIItem;
    bool isPickedItem = false;
};
