// One inventory cell: storing into it, selecting its stack and forwarding a drag to the picked item.
#include "game/inventory/Slot.h"

#include "engine/flow/Draggable2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/inventory/InventoryManager.h"
#include "game/inventory/ItemInventoryTab.h"
#include "game/inventory/UIItem.h"

namespace {

// Looked up afresh for each drag step and never cached; null when there is no manager, no picked
// object or no draggable on it.
engine::Draggable2D* PickedDraggable() {
    InventoryManager* manager = InventoryManager::Instance();
    engine::GameObject* picked = manager ? manager->PickedItem() : nullptr;
    return picked ? picked->GetComponent<engine::Draggable2D>() : nullptr;
}

}  // namespace

// Counts children whether active or not. A single unit hidden by OnClickDown therefore still
// occupies its slot, and the drag and end-drag calls that follow get past this test.
bool Slot::IsOccupied() const {
    return !gameObject()->children().empty();
}

// Also null when the first child carries no UIItem, so an occupied slot does not guarantee a
// stack.
UIItem* Slot::Stack() const {
    if (!IsOccupied()) return nullptr;
    return gameObject()->children()[0]->GetComponent<UIItem>();
}

void Slot::StoreItem(const ItemPtr& item) {
    // An occupied slot gains one unit without comparing `item` with what it holds; the caller has
    // to choose a slot of the same item.
    if (UIItem* stack = Stack()) {
        stack->AddAmount(1);
        return;
    }
    if (!PreItem) {
        engine::Debug::LogError(engine::Str("Slot ", gameObject()->name(), ": no stack template (PreItem)"));
        return;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(*PreItem, transform());
    copy->SetActive(true);
    copy->transform()->set_localPosition({0, 0, 0});
    copy->transform()->set_localScale({1, 1, 1});
    if (auto* stack = copy->GetComponent<UIItem>()) {
        stack->SetItem(item, 1);
    } else {
        engine::Debug::LogError(
            engine::Str("Slot ", gameObject()->name(), ": the stack template has no UIItem"));
    }
}

ItemType Slot::GetItemType() const {
    UIItem* stack = Stack();
    // An empty slot answers d_sdt, the same as a slot that really holds that type, so callers that
    // care must test for a stack first.
    return stack && stack->Item ? stack->Item->ItemType : ItemType::d_sdt;
}

int Slot::GetItemId() const {
    UIItem* stack = Stack();
    return stack && stack->Item ? stack->Item->ID : 0;
}

// Puts this slot's item into the hand. The order is: give back what was held before, move the
// picked object onto this stack, pick the item, then hide the stack if it was a single unit.
void Slot::OnClickDown() {
    UIItem* ui = Stack();
    if (!ui || !ui->Item) return;
    InventoryManager* manager = InventoryManager::Instance();
    ItemInventoryTab* inventory = ItemInventoryTab::Instance();
    if (!manager || !inventory) return;
    if (manager->IsPickedItem()) {
        const ItemPtr inHand = manager->PickedItemBase();
        // An item of this type is already in the hand, so the selection stands and nothing is
        // moved or hidden again.
        if (inHand && inHand->ItemType == ui->Item->ItemType) return;
        // The single unit hidden for the previous selection goes back into its slot.
        if (inHand) {
            if (Slot* previous = inventory->FindSlot(*inHand))
                previous->gameObject()->children()[0]->SetActive(true);
        }
    }
    // Moved onto the stack before the pick. In a drag, DoBeginDrag next records the object's
    // position as the place a cancelled drag returns to.
    if (engine::GameObject* picked = manager->PickedItem())
        picked->transform()->set_position(ui->transform()->position());
    manager->PickItem(ui->Item);
    inventory->CurrSlotUiItem = ui;
    // A lone unit is now in the hand, so its stack disappears; a stack labelled "3" stays visible
    // because units remain in the slot.
    if (!ui->IsItemMulti()) ui->HideItem();
}

void Slot::CloseUsedItem() {
    InventoryManager* manager = InventoryManager::Instance();
    if (!manager) return;
    manager->set_isPickedItem(false);
    manager->ReturnPickedObjectToRest();
}

void Slot::ClearItemInfo() {
    CloseUsedItem();
    // Only the first child is destroyed, since that is the stack. An empty slot still gets the
    // hand cleared by the call above.
    if (IsOccupied()) engine::Object::Destroy(gameObject()->children()[0].get());
}

void Slot::SetTakesPointer(bool takes) {
    if (auto* image = GetComponent<engine::Image>()) image->raycastTarget = takes;
}

void Slot::OnBeginDrag(engine::PointerEventData&) {
    if (!IsOccupied()) return;
    // Selection has to come first: it places the picked object and sets its item, and DoBeginDrag
    // measures its offset and size from those.
    OnClickDown();
    if (engine::Draggable2D* draggable = PickedDraggable()) draggable->DoBeginDrag();
}

void Slot::OnDrag(engine::PointerEventData&) {
    if (!IsOccupied()) return;
    DragStep();
}

void Slot::DragStep() {
    if (!IsEndDrag) {
        if (engine::Draggable2D* draggable = PickedDraggable()) draggable->DoDrag();
        return;
    }
    InventoryManager* manager = InventoryManager::Instance();
    if (engine::GameObject* picked = manager ? manager->PickedItem() : nullptr) {
        // Clearing updatePosition drops a move already requested by an earlier DoDrag, which could
        // otherwise pull the item away from the rest position set next.
        if (auto* draggable = picked->GetComponent<engine::Draggable2D>()) draggable->updatePosition = false;
        picked->transform()->set_position(manager->OriPickItemPos);
    }
}

void Slot::OnEndDrag(engine::PointerEventData&) {
    if (!IsOccupied()) return;
    if (engine::Draggable2D* draggable = PickedDraggable()) {
        // A drop must not be overtaken by a step still waiting for this frame's late update.
        draggable->updatePosition = false;
        draggable->DoEndDrag();
    }
}

void Slot::Reflect(engine::TypeBuilder<Slot>& t) {
    t.Base<engine::Behaviour>()
        .Field("PreItem", &Slot::PreItem)
        .Field("IsEndDrag", &Slot::IsEndDrag)
        .Method("OnClickDown", &Slot::OnClickDown)
        .Method("CloseUsedItem", &Slot::CloseUsedItem);
}
