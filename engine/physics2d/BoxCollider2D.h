// engine::BoxCollider2D: a rectangle of `size` centred on the collider's offset in the object's local
// space; the object's transform may turn, stretch or mirror it into any parallelogram in the world.
#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size() const { return size_; }
    // A negative component is taken as its magnitude.
    void set_size(Vec2 size) { size_ = size; }

protected:
    void BuildLocalShape(Shape2D& out) const override;

private:
    Vec2 size_{1, 1};
};

}  // namespace engine
