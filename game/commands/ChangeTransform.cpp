// Setting position, angles and scale in one step.
#include "game/commands/ChangeTransform.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/MotionCommandTypes.h"

// Writes position, then rotation, then scale to one transform and goes on in the same step.
// Position and scale each have a value that means "keep", but rotation has none, so a command left
// at its defaults still sets the local angles to zero. GetSummary and OnEnter reach the target the
// same way, through Transform.Get().
void ChangeTransform::OnEnter() {
    if (engine::Transform* target = Transform.Get().get()) {
        // The vector is judged and written as a whole: NewPos (0, 5, 0) differs from zero, so x
        // and z become 0 instead of keeping their current values.
        if (NewPos != engine::Vec3{}) {
            if (IsLocal) {
                target->set_localPosition(NewPos);
            } else {
                target->set_position(NewPos);
            }
        }
        if (IsLocal) {
            target->set_localEulerAngles(EulerAngles);
        } else {
            target->set_eulerAngles(EulerAngles);
        }
        // Skipping (1, 1, 1) means a target already at scale (2, 2, 2) stays there.
        if (LocalScale != engine::Vec3{1, 1, 1}) target->set_localScale(LocalScale);
    }
    Continue();
}

std::string ChangeTransform::GetSummary() const {
    engine::Transform* target = Transform.Get().get();
    if (!target) return "Error: No TargetTransform";
    return "ChangeTransform:" + target->gameObject()->name();
}

engine::Color ChangeTransform::GetButtonColor() const {
    return game::kCommandColor;
}

void ChangeTransform::Reflect(engine::TypeBuilder<ChangeTransform>& t) {
    t.Base<engine::Command>()
        .Field("Transform", &ChangeTransform::Transform)
        .Field("NewPos", &ChangeTransform::NewPos)
        .Field("EulerAngles", &ChangeTransform::EulerAngles)
        .Field("LocalScale", &ChangeTransform::LocalScale)
        .Field("IsLocal", &ChangeTransform::IsLocal);
    engine::CommandInfo(t, "Transform", "ChangeTransform", "改变目前的坐标,角度,大小");
    engine::FieldTip(t, "Transform", "The transform to change");
    engine::FieldTip(t, "NewPos", "New position; (0, 0, 0) keeps the current one");
    engine::FieldTip(t, "EulerAngles", "New Euler angles in degrees");
    engine::FieldTip(t, "LocalScale", "New local scale; (1, 1, 1) keeps the current one");
    engine::FieldTip(t, "IsLocal", "Position and angles relative to the parent instead of the world");
}
