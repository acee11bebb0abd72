// Reading a position, scale or angle into a float variable.
#include "game/commands/GetPosValue.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/MotionCommandTypes.h"
#include "game/commands/OutputVariable.h"

// Picks one number off a transform by a text key and stores it in a float variable. OnEnter
// settles the target first, by name if one is given, then lets Read translate Pos, and writes only
// if Read gave a value and the variable can take it. Every path through OnEnter ends in Continue,
// so a failed read leaves the variable as it was and the flowchart running.
std::optional<float> GetPosValue::Read(const engine::Transform& transform) const {
    // IsLocal matters only here. For a child at local x 2 under an unrotated, unscaled parent at x
    // 10, it chooses between 2 and 12.
    if (Pos == "x" || Pos == "y") {
        engine::Vec3 p = IsLocal.Get() ? transform.localPosition() : transform.position();
        return Pos == "x" ? p.x : p.y;
    }
    engine::Vec3 scale = transform.localScale();
    if (Pos == "scale_x") return scale.x;
    if (Pos == "scale_y") return scale.y;
    if (Pos == "scale_z") return scale.z;
    if (Pos == "rotation_z") return transform.localEulerAngles().z;
    // An empty result keeps an unknown key apart from a genuine reading of 0.
    return std::nullopt;
}

void GetPosValue::OnEnter() {
    if (!TargetObjectName.empty()) {
        if (engine::GameObject* found = engine::GameObject::Find(TargetObjectName)) {
            // The found transform replaces the TargetObject field itself and stays there after
            // this enter.
            TargetObject = found->transform();
        } else {
            engine::Debug::LogWarning(engine::Str(Where(), ": no active object named \"", TargetObjectName,
                                                  "\"; nothing is stored"));
            // Leaving here keeps a failed lookup from reading whatever TargetObject still holds.
            Continue();
            return;
        }
    }
    engine::Transform* target = TargetObject.get();
    std::optional<float> value = target ? Read(*target) : std::nullopt;
    if (value && game::WritableVariable(TargetVariable, *this, "TargetVariable")) TargetVariable.Set(*value);
    Continue();
}

std::string GetPosValue::GetSummary() const {
    // The name is shown without looking it up, so this text does not prove that such an object
    // exists.
    if (!TargetObjectName.empty()) return "获取" + TargetObjectName + " 的 " + Pos;
    engine::Transform* target = TargetObject.get();
    if (!target) return "Error: No target";
    if (Pos.empty()) return {};
    return "获取" + target->gameObject()->name() + " 的 " + Pos;
}

engine::Color GetPosValue::GetButtonColor() const {
    return game::kCommandColor;
}

void GetPosValue::Reflect(engine::TypeBuilder<GetPosValue>& t) {
    t.Base<engine::Command>()
        .Field("TargetObject", &GetPosValue::TargetObject)
        .Field("TargetObjectName", &GetPosValue::TargetObjectName)
        .Field("Pos", &GetPosValue::Pos)
        .Field("TargetVariable", &GetPosValue::TargetVariable)
        .Field("IsLocal", &GetPosValue::IsLocal);
    engine::CommandInfo(t, "Transform", "GetPosValue", "获得物体的x、y、scale_x、scale_y值");
    engine::FieldTip(t, "TargetObject", "The transform to read");
    engine::FieldTip(t, "TargetObjectName", "When set, the active object of this name is read instead");
    engine::FieldTip(t, "Pos", "x, y, scale_x, scale_y, scale_z or rotation_z");
    engine::FieldTip(t, "TargetVariable", "The float variable that receives the value");
    engine::FieldTip(t, "IsLocal", "Read x and y relative to the parent instead of the world");
}
