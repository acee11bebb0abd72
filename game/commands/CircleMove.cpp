// Orbiting a centre object, frame by frame.
#include "game/commands/CircleMove.h"

#include <cmath>
#include <numbers>

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/MotionCommandTypes.h"

// Moves a target round a centre, one step per Update, independently of when the block enters the
// command. RefreshCenter turns the centre object's present position into `center`, and its result
// tells Update whether there is anything to orbit. Update places the target from the current
// `angle` first and advances the angle afterwards, so the scene's start angle is really shown.
bool CircleMove::RefreshCenter() {
    engine::Transform* centre = CenterGO.get();
    if (!centre) return false;
    center = centre->position() + CenterOffset;
    return true;
}

void CircleMove::OnEnter() {
    // The result is ignored on purpose of flow: without a centre object the block still goes on.
    RefreshCenter();
    Continue();
}

void CircleMove::Update() {
    // Leaving before the angle grows lets a paused orbit resume exactly where it stopped.
    if (!isCanMove.Get()) return;
    engine::Transform* target = TargetTransform.get();
    // The centre is read again each frame, so the orbit follows a moving centre object.
    if (!target || !RefreshCenter()) return;
    // cos and sin take radians: angle 90 becomes pi/2 and puts the target at centre + (0, R).
    float a = angle * std::numbers::pi_v<float> / 180.0f;
    target->set_position({center.x + R * std::cos(a), center.y + R * std::sin(a), target->position().z});
    // The angle is not wrapped; 370 gives the same place as 10.
    angle += Speed + static_cast<float>(engine::Random::Range(0, 3));
}

std::string CircleMove::GetSummary() const {
    if (!CenterGO) return "Error: No 中心点";
    if (R == 0) return "Error: No 半径";
    return "Target: " + (TargetTransform ? TargetTransform->gameObject()->name() : std::string("None"));
}

engine::Color CircleMove::GetButtonColor() const {
    return game::kCommandColor;
}

void CircleMove::Reflect(engine::TypeBuilder<CircleMove>& t) {
    t.Base<engine::Command>()
        .Field("TargetTransform", &CircleMove::TargetTransform)
        .Field("CenterGO", &CircleMove::CenterGO)
        .Field("CenterOffset", &CircleMove::CenterOffset)
        .Field("R", &CircleMove::R)
        .Field("Speed", &CircleMove::Speed)
        .Field("center", &CircleMove::center)
        .Field("angle", &CircleMove::angle)
        .Field("isCanMove", &CircleMove::isCanMove);
    engine::CommandInfo(t, "Tween", "CircleMove", "物体绕某物体运动");
    engine::FieldTip(t, "TargetTransform", "The transform that orbits");
    engine::FieldTip(t, "CenterGO", "The transform it orbits around");
    engine::FieldTip(t, "CenterOffset", "Offset of the orbit's centre from CenterGO");
    engine::FieldTip(t, "R", "Radius of the orbit");
    engine::FieldTip(t, "Speed", "Degrees per frame (a random 0 to 2 more each frame)");
    engine::FieldTip(t, "center", "The orbit's centre, worked out from CenterGO");
    engine::FieldTip(t, "angle", "Current angle in degrees; the scene value is the start angle");
    engine::FieldTip(t, "isCanMove", "The orbit runs while this is true");
}
