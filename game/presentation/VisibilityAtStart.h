// The three components that set an object's look or touch response once, when it starts, so a
// scene can be authored fully visible and still open with parts hidden:
//   HideObjectScript    its image and every image beneath turn clear and untouchable; then the
//                       object deactivates.
//   ShowObjectScript    the object activates; its image and every image beneath turn white and
//                       touchable.
//   HideRaycastScript   the graphics on the object itself (not its children) stop taking touches.
#pragma once

#include "engine/core/Core.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class HideObjectScript : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<HideObjectScript>& type);

protected:
    void Start() override;
};

class ShowObjectScript : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<ShowObjectScript>& type);

protected:
    void Start() override;
};

class HideRaycastScript : public engine::Behaviour {
public:
    static void Reflect(engine::TypeBuilder<HideRaycastScript>& type);

protected:
    void Start() override;
};
