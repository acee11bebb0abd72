// Scroll view dragging, rubber-banding, inertia and spring-back.
//
// The content's position is its anchored position. Bounds: the content's rectangle must cover the
// view's where it is larger, and stay inside it where it is smaller. Rubber band while dragging
// past an edge: offset' = (1 - 1 / (|offset| * 0.55 / viewSize + 1)) * viewSize, so the further
// the pull the less the content follows. Spring-back is a critically damped approach over
// `elasticity` seconds.
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventCodec.h"

namespace engine {
namespace {

// Moves a content rectangle inside a view, by pointer while dragging and by LateUpdate afterwards.
// OnBeginDrag stores where the pointer and the content started, and OnDrag works each position out
// from that pair, so it does nothing until OnBeginDrag has set dragging_. While a drag lasts,
// LateUpdate only measures speed; once it ends, it turns that speed into a glide or a spring-back.
// Overshoot supplies the correction at the edges for both paths. Each move ends in
// SetContentPosition, which holds locked axes still and raises the event.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48; the result never
    // reaches viewSize, and the sign of the pull is put back at the end.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// One axis of a critically damped spring towards `target`.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when elasticity is zero, which then acts as a near-instant
    // snap.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // The polynomial approximates exp(-x) and stays stable for long frames: x = 0.4 gives 0.670.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // True when the step reached or passed the target from the side it started on; stopping there
    // with no speed prevents oscillation.
    if ((target - current > 0) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

}  // namespace

// Null when there is no viewport and the object's own transform is not a RectTransform; Overshoot
// then reports zero and PointerInView fails.
RectTransform* ScrollRect::ViewRect() const {
    return viewport ? viewport.get() : dynamic_cast<RectTransform*>(transform());
}

// The result is signed as a correction to add to the position. With a view of 0..400 and content
// of 0..1000 moved by +100, the low edge lies at 100 and the result is -100.
Vec2 ScrollRect::Overshoot(Vec2 contentPosition) const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    // Content bounds in the view's space, with the content moved to `contentPosition`.
    Vec2 shift = contentPosition - c->anchoredPosition();
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec3 low = view->InverseTransformPoint(corners[0]);
    Vec3 high = view->InverseTransformPoint(corners[2]);
    // The shift is added to the current bounds, so a position can be tested without moving the
    // content or raising an event. Taking min and max keeps the edges ordered if a transform flips
    // an axis.
    Vec2 cMin{std::min(low.x, high.x) + shift.x, std::min(low.y, high.y) + shift.y};
    Vec2 cMax{std::max(low.x, high.x) + shift.x, std::max(low.y, high.y) + shift.y};
    Rect v = view->rect();
    Vec2 vMin{v.x, v.y}, vMax{v.xMax(), v.yMax()};
    Vec2 offset;
    auto axis = [](float cLow, float cHigh, float vLow, float vHigh) {
        float contentSize = cHigh - cLow, viewSize = vHigh - vLow;
        if (contentSize < viewSize) {
            // Smaller than the view: keep it inside (aligned to its low edge when it drifts).
            if (cLow < vLow) return vLow - cLow;
            if (cHigh > vHigh) return vHigh - cHigh;
            return 0.0f;
        }
        // Content at least as large as the view can leave a gap at one end only, so the order of
        // these two tests does not matter.
        if (cLow > vLow) return vLow - cLow;
        if (cHigh < vHigh) return vHigh - cHigh;
        return 0.0f;
    };
    if (horizontal) offset.x = axis(cMin.x, cMax.x, vMin.x, vMax.x);
    if (vertical) offset.y = axis(cMin.y, cMax.y, vMin.y, vMax.y);
    return offset;
}

// Gives the share of the hidden length lying before the view's low edge: content at -150..850 in a
// view of 0..400 gives 150 / 600 = 0.25. It is not clamped, so it can leave 0..1 while the content
// is past an edge.
Vec2 ScrollRect::normalizedPosition() const {
    RectTransform* view = ViewRect();
    RectTransform* c = content.get();
    if (!view || !c) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec3 low = view->InverseTransformPoint(corners[0]);
    Vec3 high = view->InverseTransformPoint(corners[2]);
    Rect v = view->rect();
    auto axis = [](float cLow, float cHigh, float vLow, float vHigh) {
        float range = (cHigh - cLow) - (vHigh - vLow);
        // Content as long as the view has nothing to scroll, and dividing by this range would blow
        // up.
        if (std::fabs(range) < 1e-4f) return 0.0f;
        return (vLow - cLow) / range;
    };
    return {axis(std::min(low.x, high.x), std::max(low.x, high.x), v.x, v.xMax()),
            axis(std::min(low.y, high.y), std::max(low.y, high.y), v.y, v.yMax())};
}

// Moves by the difference from the current value, so anchors and pivot need no handling. Going
// from 0.25 to 0.5 over a range of 600 shifts the content by -150, because a higher value shows a
// later part. Targets outside 0..1 are accepted here.
void ScrollRect::set_normalizedPosition(Vec2 target) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 now = normalizedPosition();
    RectTransform* view = ViewRect();
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec3 low = view->InverseTransformPoint(corners[0]);
    Vec3 high = view->InverseTransformPoint(corners[2]);
    Rect v = view->rect();
    float rangeX = std::fabs(high.x - low.x) - v.width, rangeY = std::fabs(high.y - low.y) - v.height;
    Vec2 position = c->anchoredPosition();
    if (horizontal) position.x -= (target.x - now.x) * rangeX;
    if (vertical) position.y -= (target.y - now.y) * rangeY;
    SetContentPosition(position);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position == current) return;
    c->set_anchoredPosition(position);
    Vec2 normalized = normalizedPosition();
    // Movement that leaves the normalised value unchanged raises no event. The new value is stored
    // before the call, so a listener that moves the content again compares against it.
    if (normalized != lastReported_) {
        lastReported_ = normalized;
        onValueChanged.Invoke(normalized, "ScrollRect.onValueChanged");
    }
}

bool ScrollRect::PointerInView(const PointerEventData& data, Vec2* local) const {
    RectTransform* view = ViewRect();
    if (!view) return false;
    Canvas* canvas = nullptr;
    // The nearest canvas, starting at this object and going up, supplies the camera for the
    // conversion.
    for (GameObject* o = gameObject(); o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(
        view, data.position, canvas ? canvas->eventCamera() : nullptr, local);
}

// Stops a glide before any drag has begun. The spring's own speed is left alone, so content past
// an edge still returns.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button != 0) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !isActiveAndEnabled() || !content) return;
    // Measured from the press, so the content stays under the finger across the drag threshold.
    PointerEventData pressed = data;
    pressed.position = data.pressPosition;
    if (!PointerInView(pressed, &pointerStart_)) return;
    contentStart_ = content->anchoredPosition();
    // Starts the speed measurement at the drag's origin, so earlier movement is not counted as a
    // throw.
    previousPosition_ = contentStart_;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || data.button != 0 || !content) return;
    Vec2 local;
    if (!PointerInView(data, &local)) return;
    // Working from the start rather than adding steps keeps rounding and rubber-band resistance
    // from piling up between events.
    Vec2 position = contentStart_ + (local - pointerStart_);
    if (movementType != MovementType::Unrestricted) {
        Vec2 offset = Overshoot(position);
        // This puts the content exactly on the edge, where Clamped leaves it. Elastic then gives
        // part of the pull back: 100 past the edge of a 400 view ends about 48 past it.
        position += offset;
        if (movementType == MovementType::Elastic) {
            Rect v = ViewRect()->rect();
            if (offset.x != 0) position.x -= RubberDelta(offset.x, v.width);
            if (offset.y != 0) position.y -= RubberDelta(offset.y, v.height);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button != 0) return;
    dragging_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::deltaTime();
    Vec2 position = c->anchoredPosition();
    if (dragging_) {
        // Measure the drag's speed for the glide after release.
        if (inertia && dt > 0) {
            Vec2 speed = (position - previousPosition_) / dt;
            // Blends towards the newest speed, by a fifth at dt = 0.02 and fully from 0.1 up.
            // Holding the pointer still before release therefore lets the speed die away.
            velocity_ = velocity_ + (speed - velocity_) * std::min(1.0f, dt * 10);
        }
        previousPosition_ = position;
        return;
    }
    if (dt <= 0) return;
    Vec2 offset = movementType == MovementType::Unrestricted ? Vec2{} : Overshoot(position);
    Vec2 next = position;
    for (int axis = 0; axis < 2; ++axis) {
        float& p = axis == 0 ? next.x : next.y;
        float& v = axis == 0 ? velocity_.x : velocity_.y;
        float& spring = axis == 0 ? springVelocity_.x : springVelocity_.y;
        float off = axis == 0 ? offset.x : offset.y;
        // The spring takes priority over inertia and clears the glide speed, so the glide does not
        // resume once the content is back inside.
        if (movementType == MovementType::Elastic && off != 0) {
            p = SmoothDamp(p, p + off, spring, elasticity, dt);
            v = 0;
        } else if (inertia) {
            // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a
            // speed of 1000 falls to 135 after one second.
            v *= std::pow(decelerationRate, dt);
            // The decay alone would not reach zero, so slow speeds are cut off to let the glide
            // end.
            if (std::fabs(v) < 1) v = 0;
            p += v * dt;
            spring = 0;
        } else {
            v = 0;
        }
    }
    if (movementType == MovementType::Clamped) next += Overshoot(next);
    // Still gliding or springing back: the next frame moves it further.
    if (next.x != position.x || next.y != position.y) Engine::Current().WakeNextFrame();
    SetContentPosition(next);
    previousPosition_ = next;
}

// Drag and speed state is not registered. StopMovement is, so it can be reached by name.
void ScrollRect::Reflect(TypeBuilder<ScrollRect>& t) {
    t.Base<Behaviour>()
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("StopMovement", &ScrollRect::StopMovement);
}

}  // namespace engine
