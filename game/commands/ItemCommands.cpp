// Commands that use the picked item.
#include "game/commands/ItemCommands.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/Slot.h"
#include "game/inventory/UIItem.h"

namespace {

// The item last put in the hand, or null. It stays known after the hold ends.
ItemPtr InHand() {
    // Both lookups fetch the manager again on each call and read a missing one as an empty hand,
    // so callers need to test just the item.
    InventoryManager* manager = InventoryManager::Instance();
    return manager ? manager->PickedItemBase() : nullptr;
}

// The item in the hand while one is picked, or null. A drag that was cancelled (or an item already
// used or shown) leaves the last item known but not picked: a block reached then uses up nothing.
ItemPtr Picked() {
    InventoryManager* manager = InventoryManager::Instance();
    return manager && manager->IsPickedItem() ? manager->PickedItemBase() : nullptr;
}

}  // namespace

// Ends in one of three ways, tested in this order: a matching item is used up, a wrong one with
// IsMultiple jumps on, and anything else, an empty hand included, stops the block.
void ItemInteractionByPlot::OnEnter() {
    InventoryManager* manager = InventoryManager::Instance();
    // Picked() returns an item only when it found a manager, so the matching branch uses manager
    // without a test. The last branch can be reached with no manager and has to check.
    const ItemPtr item = Picked();
    if (item && item->ItemType == itemType) {
        if (ItemInventoryTab* inventory = ItemInventoryTab::Instance())
            inventory->RemoveItem(*manager->PickeUIItemComponent());
        manager->HidePickItemInfo(false);
        Continue();
        return;
    }
    // The hand is left alone here so that the command at SpecialIndex can test the same item
    // again. For example, a first command wants one type and jumps to 3, where a second
    // ItemInteractionByPlot compares the held item with another type.
    if (item && IsMultiple) {
        Continue(SpecialIndex);
        return;
    }
    if (manager) manager->HidePickItemInfo(false);
    StopParentBlock();
}

std::string ItemInteractionByPlot::GetSummary() const {
    const std::string type = std::string("交互类型为：") + ItemTypeName(itemType);
    if (!IsMultiple) return type;
    // A negative index replaces the whole summary, the item type included, so the mistake stands
    // out in the editor.
    if (SpecialIndex < 0) return "SpecialIndex is null ";
    return type + "不满足则跳到: " + std::to_string(SpecialIndex);
}

void ItemInteractionByPlot::Reflect(engine::TypeBuilder<ItemInteractionByPlot>& t) {
    t.Base<engine::Command>()
        .Field("itemType", &ItemInteractionByPlot::itemType)
        .Field("IsMultiple", &ItemInteractionByPlot::IsMultiple)
        .Field("SpecialIndex", &ItemInteractionByPlot::SpecialIndex);
    engine::CommandInfo(t, "Item", "ItemInteraction",
                        "道具与场景中物品交互，判断鼠标上物品是否与点击物品类型匹配。匹配成功则执行下面逻辑");
    engine::FieldTip(t, "itemType", "该物体的物品类型");
    engine::FieldTip(t, "IsMultiple", "是否多个物品类型交互");
    engine::FieldTip(t, "SpecialIndex", "多个交互类型时跳到指定索引");
}

// A wrong item or an empty hand stops the block without touching the hold, unlike
// ItemInteractionByPlot, which hides the picked item in that case.
void ItemShowPanel::OnEnter() {
    InventoryManager* manager = InventoryManager::Instance();
    const ItemPtr item = Picked();
    if (!item || item->ItemType != itemType) {
        StopParentBlock();
        return;
    }
    // From here on Picked() returns null, while InHand() can still return the item. SetPickItemPos
    // relies on that difference to find the item's slot afterwards.
    manager->set_isPickedItem(false);
    if (engine::GameObject* picked = manager->PickedItem()) picked->SetActive(false);
    if (ItemInventoryTab* inventory = ItemInventoryTab::Instance()) inventory->SHowAllSlot();
    Continue();
}

std::string ItemShowPanel::GetSummary() const {
    return std::string("交互类型为：") + ItemTypeName(itemType);
}

void ItemShowPanel::Reflect(engine::TypeBuilder<ItemShowPanel>& t) {
    t.Base<engine::Command>().Field("itemType", &ItemShowPanel::itemType);
    engine::CommandInfo(t, "Item", "ItemShowPanel", "点击道具后出现该道具展示图界面");
}

// A missing inventory counts as a full one: the block stops.
void JudgeSlot::OnEnter() {
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    if (inventory && inventory->FindEmptySlot()) {
        Continue();
    } else {
        StopParentBlock();
    }
}

void JudgeSlot::Reflect(engine::TypeBuilder<JudgeSlot>& t) {
    t.Base<engine::Command>();
    engine::CommandInfo(t, "Item", "JudgeSlot", "判断有无空物品槽");
}

// Uses InHand() and not Picked(), because ItemShowPanel clears the picked flag and the item must
// still be found after that. The block goes on even when there is no item, inventory or slot.
void SetPickItemPos::OnEnter() {
    const ItemPtr item = InHand();
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    if (item && inventory) {
        if (Slot* slot = inventory->FindSlot(*item)) {
            slot->CloseUsedItem();
            slot->Stack()->ShowItem();
        }
    }
    Continue();
}

void SetPickItemPos::Reflect(engine::TypeBuilder<SetPickItemPos>& t) {
    t.Base<engine::Command>();
    engine::CommandInfo(t, "Item", "SetPickItemPos", "改变拾取(鼠标)物品的位置");
}
