// PickItemDraggable: the runtime's draggable as the picked item uses it. The slot a drag starts in
// forwards its drag here (Slot.h), and the three steps change for the picked item:
//   start  as the runtime's, then the 0.45 / 0.6 size rule (InventoryManager::SetPickItemScale)
//   step   the pointer is taken 120 pixels higher, so the item floats above the finger; an item of
//          type d_sdt shows the picked object's marker child (1)
//   end    handlers over their targets raise drag completed (their blocks use the item); when none
//          is, drag cancelled and, with returnOnCancelled, the item goes back at once: marker off,
//          hold ended (HidePickItemInfo), the single unit shown in its slot again
// On any other object it behaves as the runtime's draggable.
#pragma once

#include "engine/flow/Draggable2D.h"

class PickItemDraggable : public engine::Draggable2D {
public:
    static constexpr float kLiftPixels = 120;

    void DoBeginDrag() override;
    void DoDrag() override;
    void DoEndDrag() override;

    static void Reflect(engine::TypeBuilder<PickItemDraggable>& type);

private:
    bool IsThePickedItem() const;
    void ShowMarker(bool show);
};
