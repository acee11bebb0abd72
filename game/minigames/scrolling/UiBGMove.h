// UiBGMove: BGMove for user-interface rectangles. It wraps only when scrolling horizontally and
// straight right (Direction (1, 0): a copy at or past EndPos.x re-enters) or straight left
// (Direction (−1, 0): a copy at or before EndPos.x re-enters), at StartPos less the overshoot;
// any other direction, and vertical scrolling, moves the copies without ever bringing them back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
template <typename T>
class TypeBuilder;
}  // namespace engine

class UiBGMove : public engine::Behaviour {
public:
    float speed = 3;
    engine::Ref<engine::RectTransform> BG1;
    engine::Ref<engine::RectTransform> BG2;
    engine::Vec2 Direction;
    engine::Vec3 StartPos;
    engine::Vec3 EndPos;
    bool isHorizontal = true;
    bool isStop = false;

    void StopMove() { isStop = true; }
    void PlayMove() { isStop = false; }
    void Step(float seconds);

    static void Reflect(engine::TypeBuilder<UiBGMove>& type);

protected:
    void FixedUpdate() override;
};
