// engine::PolygonCollider2D: an area bounded by one or more closed paths of points in the object's
// local space (shifted by the offset). Paths may be concave; several paths combine by the even-odd
// rule, so a path inside another cuts a hole and paths apart from each other are islands. Even-odd
// needs no agreement on winding direction, which authored outlines rarely keep and which a mirroring
// transform reverses anyway.
#pragma once

#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    // A new collider has one path, the unit square, matching a new box collider.
    PolygonCollider2D();

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // Growing adds empty paths, shrinking drops the last ones.
    void set_pathCount(int count);
    // A copy of path `index`; an index out of range is logged and yields no points.
    std::vector<Vec2> GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);

    // Path 0, the whole outline of a single-path collider (none when there are no paths).
    std::vector<Vec2> points() const { return paths_.empty() ? std::vector<Vec2>() : paths_.front(); }
    void set_points(std::vector<Vec2> points);
    // Every path at once (scene files).
    const std::vector<std::vector<Vec2>>& paths() const { return paths_; }
    void set_paths(const std::vector<std::vector<Vec2>>& paths);

protected:
    void BuildLocalShape(Shape2D& out) const override;

private:
    bool CheckIndex(int index, const char* call) const;
    void RefreshConvex();

    std::vector<std::vector<Vec2>> paths_;
    bool convex_ = false;  // a single convex path: overlap tests may use separating axes
};

}  // namespace engine
