// engine::RectTransform: the transform of a UI element, a rectangle placed by anchors in its
// parent's rectangle. The anchors mark points of the parent's rectangle (0..1 per axis); the pivot
// is the point of this rectangle (0..1) that sits at the anchor reference plus anchoredPosition;
// sizeDelta is how much larger the rectangle is than the distance between the anchors. Nothing is
// cached: the local position is worked out from the parent whenever it is read, so a parent that
// changes size carries its children along.
#pragma once

#include "engine/core/Transform.h"

namespace engine {

class RectTransform : public Transform {
public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    Vec2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vec2 v) { anchorMin_ = v; }
    Vec2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vec2 v) { anchorMax_ = v; }
    Vec2 anchoredPosition() const { return anchoredPosition_; }
    void set_anchoredPosition(Vec2 v) { anchoredPosition_ = v; }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vec2 v) { sizeDelta_ = v; }
    Vec2 pivot() const { return pivot_; }
    void set_pivot(Vec2 v) { pivot_ = v; }

    // The corners of the rectangle relative to its anchors: lower-left and upper-right.
    Vec2 offsetMin() const;
    void set_offsetMin(Vec2 v);
    Vec2 offsetMax() const;
    void set_offsetMax(Vec2 v);

    // The rectangle in local coordinates (the pivot at the origin).
    Rect rect() const;
    Vec2 size() const;
    // World positions of the corners: lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(Vec3 corners[4]) const;
    void SetSizeWithCurrentAnchors(int axis, float size);  // axis 0: horizontal, 1: vertical

    Vec3 localPosition() const override;
    void set_localPosition(Vec3 position) override;

    std::string TypeName() const override { return "RectTransform"; }

private:
    // Where the anchors put the pivot, in the parent's local coordinates.
    Vec2 AnchorReference() const;
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace engine
