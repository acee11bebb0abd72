// engine::ScrollRect: a view that moves its content rectangle with the pointer. Dragging moves the
// content (past the edges with a rubber-band resistance when elastic); after release the content
// glides on with inertia and springs back inside its bounds. Begin and end of a drag are delivered
// to every component of the scroll view's object, so a page-turning listener can sit beside it.
// onValueChanged reports the normalised position (0..1 per axis, 0 = left/bottom).
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;
template <typename T>
class TypeBuilder;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed left after one second
    UIEvent<Vec2> onValueChanged;

    Vec2 normalizedPosition() const;
    void set_normalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    static void Reflect(TypeBuilder<ScrollRect>& type);

protected:
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    // How far the content is outside the bounds (zero when inside), per axis, in view units.
    Vec2 Overshoot(Vec2 contentPosition) const;
    void SetContentPosition(Vec2 position);
    bool PointerInView(const PointerEventData& data, Vec2* local) const;

    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;
    Vec2 velocity_;
    Vec2 previousPosition_;
    Vec2 springVelocity_;
    Vec2 lastReported_{-1, -1};
};

}  // namespace engine
