// engine::Shape2D: the area of a collider in world space, as closed paths of points, with the point
// and overlap tests that colliders, point queries and the trigger contact step share.
// A point is inside when a ray from it crosses the paths an odd number of times (even-odd rule).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

// World-aligned bounding box; `empty` until a point is added.
struct Bounds2D {
    Vec2 min{}, max{};
    bool empty = true;

    void Add(Vec2 point);
    bool Contains(Vec2 point) const {
        return !empty && point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Bounds2D& other) const {
        return !empty && !other.empty && min.x <= other.max.x && other.min.x <= max.x &&
               min.y <= other.max.y && other.min.y <= max.y;
    }
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Shape2D {
public:
    void Clear();
    // Paths of fewer than three points enclose nothing and are left out.
    void AddPath(std::span<const Vec2> points, Vec2 offset = {});
    // Marks the shape as one convex path, so overlaps can use the cheaper separating-axis test.
    void set_convex(bool convex) { convex_ = convex; }
    // Maps every point through the XY part of `toWorld` (z is dropped). A map that flattens the plane
    // (a zero scale) or produces non-finite points leaves the shape empty: it covers no area.
    void ApplyTransform(const Affine& toWorld);

    bool empty() const { return pathEnds_.empty(); }
    size_t pathCount() const { return pathEnds_.size(); }
    std::span<const Vec2> path(size_t index) const;
    const Bounds2D& bounds() const { return bounds_; }
    bool convex() const { return convex_ && pathEnds_.size() == 1; }

    bool Contains(Vec2 point) const;
    // True when the two areas share a point (touching edges count). Exact for any paths: edges that
    // cross, or else one path lying wholly inside the other shape.
    static bool Overlap(const Shape2D& a, const Shape2D& b);

private:
    void RecomputeBounds();

    std::vector<Vec2> points_;
    std::vector<uint32_t> pathEnds_;  // one past the last point of each path
    Bounds2D bounds_;
    bool convex_ = false;
};

}  // namespace engine
