// Slot: one cell of the inventory tab. It is occupied while it has a child, the stack (a UIItem
// copied from PreItem). A drag that starts on the cell selects its stack and drives the picked
// item (the cell is UI, the picked item a world object):
//   begin drag   OnClickDown (the stack's item goes into the hand), then the picked item's drag start
//   drag         the picked item's drag step, or, while IsEndDrag (a cover layer is up), rest
//   end drag     the picked item's drag end (a drop on a target, or back to the slot)
// An empty cell ignores all three. The cell's own image is what takes the pointer.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"
#include "game/inventory/ItemBase.h"

namespace engine {
class Image;
template <typename T>
class TypeBuilder;
}  // namespace engine

class UIItem;

class Slot : public engine::Behaviour,
             public engine::BeginDragHandler,
             public engine::DragHandler,
             public engine::EndDragHandler {
public:
    engine::Ref<engine::GameObject> PreItem;
    bool IsEndDrag = false;

    bool IsOccupied() const;
    // The stack, or null when the slot is empty.
    UIItem* Stack() const;

    virtual void StoreItem(const ItemPtr& item);
    ItemType GetItemType() const;
    int GetItemId() const;
    virtual void OnClickDown();
    void CloseUsedItem();
    void ClearItemInfo();
    // Whether the cell takes the pointer (its image's raycast target).
    void SetTakesPointer(bool takes);

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    // The drag step without pointer data (the cover layer calls it to put the picked item at rest).
    void DragStep();

    static void Reflect(engine::TypeBuilder<Slot>& type);
};
