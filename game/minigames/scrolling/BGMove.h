// BGMove: an endless scrolling background of two scene copies that take turns. At every physics
// step (unless stopped) both move by Direction × step × speed; a copy that has passed EndPos (x
// when horizontal, y when vertical) re-enters at StartPos less its overshoot, so the two copies
// never open a gap between them. Scrolling left with copies one width apart, StartPos is one width
// right of the screen and EndPos one width left.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class BGMove : public engine::Behaviour {
public:
    float speed = 3;
    engine::Ref<engine::Transform> BG1;
    engine::Ref<engine::Transform> BG2;
    engine::Vec2 Direction;
    engine::Vec3 StartPos;
    engine::Vec3 EndPos;
    bool isHorizontal = true;
    bool isStop = false;

    void StopMove() { isStop = true; }
    void PlayMove() { isStop = false; }
    // One step of `seconds` (FixedUpdate runs it with the fixed step).
    void Step(float seconds);

    static void Reflect(engine::TypeBuilder<BGMove>& type);

protected:
    void FixedUpdate() override;
};
