// AchievementScrollRectEvent: turns the album's pages by dragging. It sits on the album's scroll
// view, notes where the grid stood when a drag began and, when the drag ends, lets the album turn
// the page in the drag's direction. The scroll view's own glide is stopped first, so the page the
// album tweens to is where the grid stays.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class AchievementScrollRectEvent : public engine::Behaviour,
                                   public engine::BeginDragHandler,
                                   public engine::EndDragHandler {
public:
    float mBeginPos = 0;

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<AchievementScrollRectEvent>& type);
};
