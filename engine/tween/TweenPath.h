// engine::TweenPath: a named list of points placed in a level scene, for tweens that move an
// object along it (TweenOptions::Path). The points are world positions; a mover starts from where
// it is and visits them in order along straight segments, so a curve is drawn with more points.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T>
class TypeBuilder;

class TweenPath : public Component {
public:
    std::string pathName;
    std::vector<Vec3> nodes;

    // The first path of this name in the current scene, in hierarchy order; paths on inactive
    // objects count, since a path is data rather than something shown.
    static TweenPath* Find(std::string_view name);

    std::string TypeName() const override { return "TweenPath"; }
    static void Reflect(TypeBuilder<TweenPath>& type);
};

}  // namespace engine
