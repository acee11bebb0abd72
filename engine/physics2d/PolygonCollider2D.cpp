// Polygon paths, their validation and the convexity check that picks the faster overlap test.
#include "engine/physics2d/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {

// Convex when every turn goes the same way and the turns add up to one full turn (a pentagram
// turns one way too, but twice round).
bool IsConvexLoop(const std::vector<Vec2>& raw) {
    // Repeated neighbours are dropped first: a zero-length edge gives a cross product of 0 on both
    // sides, so the real turn at that corner would be missing from the total and a convex outline
    // would be refused.
    std::vector<Vec2> loop;
    for (Vec2 point : raw) {
        if (loop.empty() || !(point == loop.back())) loop.push_back(point);
    }
    while (loop.size() > 1 && loop.front() == loop.back()) loop.pop_back();
    size_t n = loop.size();
    if (n < 3) return false;
    int turn = 0;
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        Vec2 e1 = loop[(i + 1) % n] - loop[i];
        Vec2 e2 = loop[(i + 2) % n] - loop[(i + 1) % n];
        float cross = e1.x * e2.y - e1.y * e2.x;
        if (cross != 0) {
            int sign = cross > 0 ? 1 : -1;
            if (turn == 0) turn = sign;
            if (sign != turn) return false;
        }
        // The signed angle between the two edges: a square adds four quarter turns to 2π, while a
        // pentagram comes to 4π and is refused below.
        total += std::atan2(static_cast<double>(cross), static_cast<double>(Vec2::Dot(e1, e2)));
    }
    // `turn` is still 0 when all points lie on one line; such a loop encloses nothing, whatever
    // its total.
    return turn != 0 && std::fabs(std::fabs(total) - 2 * 3.14159265358979323846) < 1e-3;
}

}  // namespace

PolygonCollider2D::PolygonCollider2D() {
    paths_.push_back({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}});
    RefreshConvex();
}

void PolygonCollider2D::set_pathCount(int count) {
    if (count < 0) {
        Debug::LogError(Str("PolygonCollider2D on '", gameObject() ? gameObject()->name() : std::string("?"),
                            "': path count ", count, " is negative; using 0"));
        count = 0;
    }
    paths_.resize(static_cast<size_t>(count));
    RefreshConvex();
}

bool PolygonCollider2D::CheckIndex(int index, const char* call) const {
    if (index >= 0 && index < pathCount()) return true;
    Debug::LogError(Str("PolygonCollider2D.", call, " on '",
                        gameObject() ? gameObject()->name() : std::string("?"), "': path ", index,
                        " is out of range (", pathCount(), " paths)"));
    return false;
}

std::vector<Vec2> PolygonCollider2D::GetPath(int index) const {
    if (!CheckIndex(index, "GetPath")) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vec2> points) {
    if (!CheckIndex(index, "SetPath")) return;
    paths_[static_cast<size_t>(index)] = std::move(points);
    RefreshConvex();
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
    // Setting the outline of a collider without paths gives it its first one.
    if (paths_.empty()) {
        if (points.empty()) return;
        paths_.emplace_back();
    }
    SetPath(0, std::move(points));
}

// Has to run after every change to paths_, since BuildLocalShape passes on the stored flag without
// checking the points again.
void PolygonCollider2D::RefreshConvex() {
    const std::vector<Vec2>* only = nullptr;
    int usable = 0;
    for (const auto& path : paths_) {
        // Shape2D::AddPath leaves out the same short paths, so a square beside an empty path still
        // counts as one convex path.
        if (path.size() < 3) continue;
        ++usable;
        only = &path;
    }
    // `only` is null when nothing is usable; the count is tested first, so it is dereferenced only
    // when it points at the single path.
    convex_ = usable == 1 && IsConvexLoop(*only);
}

void PolygonCollider2D::BuildLocalShape(Shape2D& out) const {
    for (const auto& path : paths_) out.AddPath(path, offset());
    out.set_convex(convex_);
}

void PolygonCollider2D::set_paths(const std::vector<std::vector<Vec2>>& paths) {
    set_pathCount(static_cast<int>(paths.size()));
    // The resize above makes every index valid, and the last SetPath leaves convex_ matching the
    // full set.
    for (size_t i = 0; i < paths.size(); ++i) SetPath(static_cast<int>(i), paths[i]);
}

}  // namespace engine
