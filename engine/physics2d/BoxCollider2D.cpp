// The box's four corners in local space.
#include "engine/physics2d/BoxCollider2D.h"

#include <array>
#include <cmath>

namespace engine {

// Turns the size into one four-corner path around the offset; size (2, -4) gives half extents 1
// and 2.
void BoxCollider2D::BuildLocalShape(Shape2D& out) const {
    Vec2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    // No path is added for a box without area.
    if (half.x == 0 || half.y == 0) return;
    const std::array<Vec2, 4> corners{Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y},
                                      Vec2{-half.x, half.y}};
    out.AddPath(corners, offset());
    out.set_convex(true);
}

}  // namespace engine
