// Where an object appears on the screen: the centre of a UI rectangle (through its canvas's
// camera), or a world object's position through the main camera. Test helpers, the playthrough
// runner and game code that points at objects all use this one answer.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

Vec2 ScreenPositionOf(const GameObject& object);

}  // namespace engine
