// Scrolling scene backgrounds.
#include "game/minigames/scrolling/BGMove.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"

// Shifts two background copies by the same amount at each physics step and sends one back to the
// start when it passes the end. Step does the work and can be called directly even while isStop is
// set, as only this method checks the flag.
void BGMove::FixedUpdate() {
    if (!isStop) Step(engine::Time::deltaTime());
}

void BGMove::Step(float seconds) {
    const engine::Vec3 move{Direction.x * seconds * speed, Direction.y * seconds * speed, 0};
    for (engine::Transform* copy : {BG1.get(), BG2.get()})
        if (copy) copy->set_localPosition(copy->localPosition() + move);
    // Wrapping follows the move of both copies, so each is tested at its new place. The tests use
    // <=, which suits leftward or downward scrolling.
    for (engine::Transform* copy : {BG1.get(), BG2.get()}) {
        if (!copy) continue;
        const engine::Vec3 p = copy->localPosition();
        if (isHorizontal && p.x <= EndPos.x) {
            // With StartPos.x 10 and EndPos.x -10, a copy at -10.2 re-enters at 10 - 0.2 = 9.8.
            // Its y is reset to StartPos.y and its z to 0.
            copy->set_localPosition({StartPos.x - (EndPos.x - p.x), StartPos.y, 0});
        } else if (!isHorizontal && p.y <= EndPos.y) {
            copy->set_localPosition({StartPos.x, StartPos.y - (EndPos.y - p.y), 0});
        }
    }
}

void BGMove::Reflect(engine::TypeBuilder<BGMove>& t) {
    t.Base<engine::Behaviour>()
        .Field("speed", &BGMove::speed)
        .Field("BG1", &BGMove::BG1)
        .Field("BG2", &BGMove::BG2)
        .Field("Direction", &BGMove::Direction)
        .Field("StartPos", &BGMove::StartPos)
        .Field("EndPos", &BGMove::EndPos)
        .Field("isHorizontal", &BGMove::isHorizontal)
        .Field("isStop", &BGMove::isStop)
        .Method("StopMove", &BGMove::StopMove)
        .Method("PlayMove", &BGMove::PlayMove);
}
