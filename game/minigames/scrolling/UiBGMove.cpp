// Scrolling interface backgrounds.
#include "game/minigames/scrolling/UiBGMove.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

// Shifts two interface rectangles together at each physics step and returns one that has passed
// the end, for exact left or right scrolling only. StopMove and PlayMove merely flip the flag read
// here, so scrolling resumes from where it stopped.
void UiBGMove::FixedUpdate() {
    if (!isStop) Step(engine::Time::deltaTime());
}

void UiBGMove::Step(float seconds) {
    const engine::Vec3 move{Direction.x * seconds * speed, Direction.y * seconds * speed, 0};
    for (engine::RectTransform* copy : {BG1.get(), BG2.get()})
        if (copy) copy->set_localPosition(copy->localPosition() + move);
    if (!isHorizontal) return;
    // The comparison is exact, so a Direction of (0.5, 0) moves the copies but never wraps them;
    // pace belongs in speed.
    const bool right = Direction.x == 1 && Direction.y == 0;
    const bool left = Direction.x == -1 && Direction.y == 0;
    if (!right && !left) return;
    for (engine::RectTransform* copy : {BG1.get(), BG2.get()}) {
        if (!copy) continue;
        const engine::Vec3 p = copy->localPosition();
        // The signed overshoot lets one formula serve both ways. Going right from -10 to 10, a
        // copy at 10.3 re-enters at -10 + 0.3 = -9.7; going left from 10 to -10, one at -10.2
        // re-enters at 9.8.
        if ((right && p.x >= EndPos.x) || (left && p.x <= EndPos.x))
            copy->set_localPosition({StartPos.x - (EndPos.x - p.x), StartPos.y, 0});
    }
}

void UiBGMove::Reflect(engine::TypeBuilder<UiBGMove>& t) {
    t.Base<engine::Behaviour>()
        .Field("speed", &UiBGMove::speed)
        .Field("BG1", &UiBGMove::BG1)
        .Field("BG2", &UiBGMove::BG2)
        .Field("Direction", &UiBGMove::Direction)
        .Field("StartPos", &UiBGMove::StartPos)
        .Field("EndPos", &UiBGMove::EndPos)
        .Field("isHorizontal", &UiBGMove::isHorizontal)
        .Field("isStop", &UiBGMove::isStop)
        .Method("StopMove", &UiBGMove::StopMove)
        .Method("PlayMove", &UiBGMove::PlayMove);
}
