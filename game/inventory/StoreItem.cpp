// Picking an item up from the scene.
#include "game/inventory/StoreItem.h"

#include "engine/flow/Block.h"
#include "engine/flow/Clickable2D.h"
#include "engine/flow/Flowchart.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameFacade.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"

void StoreItem::OnEnable() {
    clickableObject = GetComponent<engine::Clickable2D>();
    eventDispatcher = &engine::EventDispatcher::Current();
    // The dispatcher reports clicks on other objects as well, so OnObjectClicked filters them. The
    // listener captures `this`, which is why OnDisable must reset the subscription.
    clicked_ = eventDispatcher->AddListener<engine::ObjectClickedEvent>(
        [this](const engine::ObjectClickedEvent& e) { OnObjectClicked(e.clickable); });
}

void StoreItem::OnDisable() {
    clicked_.Reset();
    eventDispatcher = nullptr;
}

void StoreItem::OnObjectClicked(engine::Clickable2D* c) {
    // The null test matters when this object has no Clickable2D: a null sender would otherwise
    // equal the null reference and count as a tap.
    if (c && c == clickableObject.get()) OnClickItem();
}

void StoreItem::OnClickItem() {
    GameFacade* facade = GameFacade::Instance();
    if (!facade) return;
    InventoryManager* manager = InventoryManager::Instance();
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    const ItemPtr item = manager ? manager->GetItemById(Id) : nullptr;
    // Worked out before storing. If the item takes the last empty slot, the same test made
    // afterwards would find neither that room nor, perhaps, a reason to hide the object. A slot
    // already holding the same Id counts as room, even when no slot is empty.
    const bool noRoom = item && inventory && !inventory->FindSameIdSlot(*item) && !inventory->FindEmptySlot();
    facade->StoreItem(std::to_string(Id));  // logs why when it cannot
    // With no room the item stays where it is, or it would be lost for the rest of the level.
    if (noRoom) return;
    if (NeedHide) gameObject()->SetActive(false);
    if (!Flowchart) return;
    // A BlockName the flowchart does not have starts nothing; the item has been stored by then.
    if (engine::Block* block = Flowchart->FindBlock(BlockName)) Flowchart->ExecuteBlock(*block);
}

void StoreItem::Reflect(engine::TypeBuilder<StoreItem>& t) {
    t.Base<engine::Behaviour>()
        .Field("Id", &StoreItem::Id)
        .Field("NeedHide", &StoreItem::NeedHide)
        .Field("Flowchart", &StoreItem::Flowchart)
        .Field("BlockName", &StoreItem::BlockName)
        .Method("OnClickItem", &StoreItem::OnClickItem);
}
