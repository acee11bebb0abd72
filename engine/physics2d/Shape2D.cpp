// World-space shapes: building, the even-odd point test and the overlap tests.
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void Bounds2D::Add(Vec2 point) {
    if (empty) {
        min = max = point;
        empty = false;
        return;
    }
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

void Shape2D::Clear() {
    points_.clear();
    pathEnds_.clear();
    bounds_ = {};
    convex_ = false;
}

void Shape2D::AddPath(std::span<const Vec2> points, Vec2 offset) {
    if (points.size() < 3) return;
    for (Vec2 point : points) {
        points_.push_back(point + offset);
        bounds_.Add(point + offset);
    }
    pathEnds_.push_back(static_cast<uint32_t>(points_.size()));
}

std::span<const Vec2> Shape2D::path(size_t index) const {
    if (index >= pathEnds_.size()) return {};
    size_t begin = index == 0 ? 0 : pathEnds_[index - 1];
    return std::span<const Vec2>(points_).subspan(begin, pathEnds_[index] - begin);
}

void Shape2D::ApplyTransform(const Affine& toWorld) {
    float det = toWorld.c0.x * toWorld.c1.y - toWorld.c1.x * toWorld.c0.y;
    // Tolerance for "flat": a collider a thousandth of a unit on each side still counts.
    if (!(std::fabs(det) > 1e-12f)) {
        Clear();
        return;
    }
    for (Vec2& point : points_) {
        Vec2 mapped{toWorld.c0.x * point.x + toWorld.c1.x * point.y + toWorld.t.x,
                    toWorld.c0.y * point.x + toWorld.c1.y * point.y + toWorld.t.y};
        if (!std::isfinite(mapped.x) || !std::isfinite(mapped.y)) {
            // Broken content (a NaN scale) must not reach the sort of the broad phase.
            Clear();
            return;
        }
        point = mapped;
    }
    RecomputeBounds();
}

void Shape2D::RecomputeBounds() {
    bounds_ = {};
    for (Vec2 point : points_) bounds_.Add(point);
}

bool Shape2D::Contains(Vec2 point) const {
    if (!bounds_.Contains(point)) return false;
    // Crossings of a ray towards +x; an edge counts on the half-open span of its y, so a ray through
    // a vertex is counted once and neighbouring shapes never both claim a point on a shared edge.
    bool inside = false;
    for (size_t p = 0; p < pathEnds_.size(); ++p) {
        std::span<const Vec2> loop = path(p);
        Vec2 a = loop.back();
        for (Vec2 b : loop) {
            if ((a.y > point.y) != (b.y > point.y)) {
                float x = a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y);
                if (point.x < x) inside = !inside;
            }
            a = b;
        }
    }
    return inside;
}

namespace {

float Cross(Vec2 origin, Vec2 a, Vec2 b) {
    return (a.x - origin.x) * (b.y - origin.y) - (a.y - origin.y) * (b.x - origin.x);
}

bool WithinBox(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Closed segments: touching at an end or overlapping along a line counts.
bool SegmentsIntersect(Vec2 p1, Vec2 p2, Vec2 q1, Vec2 q2) {
    float d1 = Cross(q1, q2, p1), d2 = Cross(q1, q2, p2);
    float d3 = Cross(p1, p2, q1), d4 = Cross(p1, p2, q2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return (d1 == 0 && WithinBox(q1, q2, p1)) || (d2 == 0 && WithinBox(q1, q2, p2)) ||
           (d3 == 0 && WithinBox(p1, p2, q1)) || (d4 == 0 && WithinBox(p1, p2, q2));
}

// True when some edge normal of `a` separates the two convex loops.
bool SeparatedByEdgeOf(std::span<const Vec2> a, std::span<const Vec2> b) {
    Vec2 previous = a.back();
    for (Vec2 current : a) {
        Vec2 axis{previous.y - current.y, current.x - previous.x};
        previous = current;
        if (axis.x == 0 && axis.y == 0) continue;
        float minA = std::numeric_limits<float>::max(), maxA = std::numeric_limits<float>::lowest();
        float minB = minA, maxB = maxA;
        for (Vec2 p : a) {
            float d = Vec2::Dot(p, axis);
            minA = std::min(minA, d);
            maxA = std::max(maxA, d);
        }
        for (Vec2 p : b) {
            float d = Vec2::Dot(p, axis);
            minB = std::min(minB, d);
            maxB = std::max(maxB, d);
        }
        if (maxA < minB || maxB < minA) return true;
    }
    return false;
}

Bounds2D EdgeBounds(Vec2 a, Vec2 b) {
    Bounds2D bounds;
    bounds.Add(a);
    bounds.Add(b);
    return bounds;
}

bool AnyEdgesCross(const Shape2D& a, const Shape2D& b) {
    const Bounds2D& shared = b.bounds();
    for (size_t pa = 0; pa < a.pathCount(); ++pa) {
        std::span<const Vec2> loopA = a.path(pa);
        Vec2 a1 = loopA.back();
        for (Vec2 a2 : loopA) {
            Bounds2D edgeA = EdgeBounds(a1, a2);
            if (edgeA.Overlaps(shared)) {
                for (size_t pb = 0; pb < b.pathCount(); ++pb) {
                    std::span<const Vec2> loopB = b.path(pb);
                    Vec2 b1 = loopB.back();
                    for (Vec2 b2 : loopB) {
                        if (edgeA.Overlaps(EdgeBounds(b1, b2)) && SegmentsIntersect(a1, a2, b1, b2))
                            return true;
                        b1 = b2;
                    }
                }
            }
            a1 = a2;
        }
    }
    return false;
}

// With no crossing edges, each path lies wholly inside or wholly outside the other shape, so testing
// one point per path decides it.
bool AnyPathInside(const Shape2D& paths, const Shape2D& area) {
    for (size_t p = 0; p < paths.pathCount(); ++p) {
        if (area.Contains(paths.path(p).front())) return true;
    }
    return false;
}

}  // namespace

bool Shape2D::Overlap(const Shape2D& a, const Shape2D& b) {
    if (a.empty() || b.empty() || !a.bounds().Overlaps(b.bounds())) return false;
    if (a.convex() && b.convex())
        return !SeparatedByEdgeOf(a.path(0), b.path(0)) && !SeparatedByEdgeOf(b.path(0), a.path(0));
    // Concave paths, holes and islands: separating axes would see only the hull, so test exactly.
    return AnyEdgesCross(a, b) || AnyPathInside(a, b) || AnyPathInside(b, a);
}

}  // namespace engine
