// The picked item's drag.
#include "game/inventory/PickItemDraggable.h"

#include "engine/flow/EventDispatcher.h"
#include "engine/platform/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/inventory/InventoryManager.h"

namespace {

// An empty hand gives false here, unlike Slot::GetItemType, which answers d_sdt for an empty slot.
bool PickedIsD_sdt(const InventoryManager& manager) {
    const ItemPtr item = manager.PickedItemBase();
    return item && item->ItemType == ItemType::d_sdt;
}

}  // namespace

bool PickItemDraggable::IsThePickedItem() const {
    InventoryManager* manager = InventoryManager::Instance();
    return manager && manager->PickedItem() == gameObject();
}

void PickItemDraggable::ShowMarker(bool show) {
    // The marker is the second child, so an object with fewer than two children is left as it is.
    if (gameObject()->children().size() > 1) gameObject()->children()[1]->SetActive(show);
}

void PickItemDraggable::DoBeginDrag() {
    const engine::Vec3 pointer = engine::Input::mousePosition();
    const engine::Vec3 position = transform()->position();
    // The offset from the object to the pointer, kept in x and y only: a pointer at world (3, 2)
    // over an object at (1, 2) gives (2, 0).
    delta = PointerToWorld({pointer.x, pointer.y}) - position;
    delta.z = 0;
    // DoEndDrag puts a refused picked item back here.
    startingPosition = position;
    // The size rule comes before the started event, so its listeners see the item as dragged.
    if (IsThePickedItem()) InventoryManager::Instance()->SetPickItemScale();
    engine::EventDispatcher::Current().Raise(engine::DragStartedEvent{this});
}

void PickItemDraggable::DoDrag() {
    if (!dragEnabled) return;
    engine::Vec3 pointer = engine::Input::mousePosition();
    if (IsThePickedItem()) {
        pointer.y += kLiftPixels;
        if (PickedIsD_sdt(*InventoryManager::Instance())) ShowMarker(true);
    }
    MoveTowards({pointer.x, pointer.y});
}

void PickItemDraggable::DoEndDrag() {
    if (!dragEnabled) return;
    updatePosition = false;
    // Cancelled is raised only when no handler completed the drag, so one drop never raises both.
    if (RaiseCompleted()) {
        if (returnOnCompleted) ReturnToStart();
        return;
    }
    RaiseCancelled();
    if (!returnOnCancelled) return;
    if (!IsThePickedItem()) {
        ReturnToStart();
        return;
    }
    // IsThePickedItem has just returned true, which it does only with a manager, so the pointer is
    // used without a check.
    InventoryManager* manager = InventoryManager::Instance();
    // The marker goes off before HidePickItemInfo ends the hold, because the test reads the item
    // in the hand.
    if (PickedIsD_sdt(*manager)) ShowMarker(false);
    transform()->set_position(startingPosition);
    manager->HidePickItemInfo(false);
}

void PickItemDraggable::Reflect(engine::TypeBuilder<PickItemDraggable>& t) {
    t.Base<engine::Draggable2D>();
}
