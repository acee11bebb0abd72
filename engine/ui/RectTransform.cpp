// Rectangle layout from anchors.
#include "engine/ui/RectTransform.h"

namespace engine {

// Derives a rectangle's size and position from its parent's on each read. Sizes are resolved up
// the chain: rect() needs size(), which asks the parent for its rect(), until a parent that is no
// RectTransform supplies a default Rect. The setters store values relative to the anchors, so a
// later change in the parent moves or resizes the result.
Rect RectTransform::ParentRect() const {
    auto* parentRect = dynamic_cast<const RectTransform*>(parent());
    return parentRect ? parentRect->rect() : Rect{};
}

Vec2 RectTransform::size() const {
    Rect parentRect = ParentRect();
    // Anchors 0 and 1 in an 800 wide parent with sizeDelta -20 give 780. Equal anchors give
    // sizeDelta itself.
    return {parentRect.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            parentRect.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rect() const {
    Vec2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vec2 anchorLow{p.x + p.width * anchorMin_.x, p.y + p.height * anchorMin_.y};
    Vec2 anchorHigh{p.x + p.width * anchorMax_.x, p.y + p.height * anchorMax_.y};
    // The pivot also picks the point between the anchors: with anchors at -200 and 200, pivot 0.5
    // gives 0 and pivot 1 gives 200.
    return {anchorLow.x + (anchorHigh.x - anchorLow.x) * pivot_.x,
            anchorLow.y + (anchorHigh.y - anchorLow.y) * pivot_.y};
}

Vec3 RectTransform::localPosition() const {
    Vec2 reference = AnchorReference();
    return {reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, localPosition_.z};
}

void RectTransform::set_localPosition(Vec3 position) {
    Vec2 reference = AnchorReference();
    anchoredPosition_ = {position.x - reference.x, position.y - reference.y};
    // Anchors have no depth, so z is kept directly in the base field.
    localPosition_.z = position.z;
}

Vec2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::set_offsetMin(Vec2 v) {
    // Read before sizeDelta_ changes, since it is derived from it. With pivot 0.5, size 100 and
    // position 0, moving the minimum from -50 to -30 gives size 80 and position 10, and the
    // maximum stays at 50.
    Vec2 max = offsetMax();
    sizeDelta_ = max - v;
    anchoredPosition_ = {v.x + sizeDelta_.x * pivot_.x, v.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::set_offsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    sizeDelta_ = v - min;
    anchoredPosition_ = {min.x + sizeDelta_.x * pivot_.x, min.y + sizeDelta_.y * pivot_.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float newSize) {
    // anchoredPosition_ is left alone, so the rectangle grows or shrinks around its pivot.
    Rect p = ParentRect();
    if (axis == 0) {
        sizeDelta_.x = newSize - p.width * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = newSize - p.height * (anchorMax_.y - anchorMin_.y);
    }
}

void RectTransform::GetWorldCorners(Vec3 corners[4]) const {
    Rect r = rect();
    Affine m = localToWorld();
    corners[0] = m.Point({r.x, r.y, 0});
    corners[1] = m.Point({r.x, r.yMax(), 0});
    corners[2] = m.Point({r.xMax(), r.yMax(), 0});
    corners[3] = m.Point({r.xMax(), r.y, 0});
}

}  // namespace engine
