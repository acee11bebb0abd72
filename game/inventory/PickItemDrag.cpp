// Drop targets for the picked item.
#include "game/inventory/PickItemDrag.h"

#include "engine/flow/Command.h"
#include "engine/flow/Draggable2D.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/inventory/InventoryManager.h"

void PickItemDrag::OnEnable() {
    InventoryManager* manager = InventoryManager::Instance();
    engine::GameObject* picked = manager ? manager->PickedItem() : nullptr;
    draggableObject = picked ? picked->GetComponent<engine::Draggable2D>() : nullptr;
    ListenForDragEvents();
    RegisterWithDraggable();
}

void PickItemDrag::OnDisable() {
    StopListening();
    UnregisterFromDraggable();
    eventDispatcher = nullptr;
}

bool PickItemDrag::IsOurs(engine::Draggable2D* draggable, engine::Collider2D* collider) const {
    return targetObject && draggable && draggable == draggableObject.get() && collider == targetObject.get();
}

void PickItemDrag::OnDragEntered(engine::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOurs(draggable, collider)) return;
    if (itemTypes.empty()) engine::Debug::LogWarning("没有选择触发物品类型");
    InventoryManager* manager = InventoryManager::Instance();
    const ItemPtr item = manager ? manager->PickedItemBase() : nullptr;
    if (!item) return;
    for (ItemType type : itemTypes) {
        if (type == item->ItemType) {
            manager->ShowPickItemInfo();
            overTarget = true;
            return;
        }
    }
}

void PickItemDrag::OnDragExited(engine::Draggable2D* draggable, engine::Collider2D* collider) {
    if (!IsOurs(draggable, collider)) return;
    if (InventoryManager* manager = InventoryManager::Instance()) manager->HidePickItemInfo2();
    overTarget = false;
}

void PickItemDrag::OnDragCompleted(engine::Draggable2D* draggable) {
    if (!draggable || draggable != draggableObject.get() || !overTarget) return;
    overTarget = false;
    ExecuteBlock();
}

void PickItemDrag::Reflect(engine::TypeBuilder<PickItemDrag>& t) {
    t.Base<engine::DragCompleted>().Field("itemTypes", &PickItemDrag::itemTypes);
    engine::CommandInfo(
        t, "Sprite", "PickItemDrag",
        "Starts the block when the picked item of an accepted type is dropped on the target.");
}
