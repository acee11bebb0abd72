// PickItemDrag: a drop target for the picked item. It listens for the picked object's draggable
// (found when the handler is enabled) and accepts the item types in itemTypes: while the picked
// item of an accepted type is over targetObject it is highlighted, and a drop there starts the
// handler's block, which normally uses the item (ItemInteractionByPlot). A target without types
// logs "没有选择触发物品类型" whenever the item enters it and never accepts. Letting go of an item the
// target refuses (so the drop is a cancel) plays the "no" sound, once per drop however many
// targets refused it.
#pragma once

#include <string>
#include <vector>

#include "engine/flow/EventDispatcher.h"
#include "engine/flow/handlers/DragCompleted.h"
#include "game/inventory/ItemType.h"

class PickItemDrag : public engine::DragCompleted {
public:
    std::vector<ItemType> itemTypes;

    void OnDragEntered(engine::Draggable2D* draggable, engine::Collider2D* collider) override;
    void OnDragExited(engine::Draggable2D* draggable, engine::Collider2D* collider) override;
    void OnDragCompleted(engine::Draggable2D* draggable) override;
    void OnDragCancelled(engine::Draggable2D* draggable);

    // The draggable is the picked item's, found when the handler is enabled, so the summary names
    // that rather than a field the scene leaves empty.
    std::string GetSummary() const override;

    static void Reflect(engine::TypeBuilder<PickItemDrag>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override {}

private:
    bool IsOurs(engine::Draggable2D* draggable, engine::Collider2D* collider) const;

    bool refusing_ = false;  // the picked item is over the target, which does not take its type
    engine::Subscription cancelled_;
};
