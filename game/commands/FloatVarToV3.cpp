// A float onto one axis of a 3-vector variable.
#include "game/commands/FloatVarToV3.h"

#include <optional>

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/OutputVariable.h"

// Builds a vector from one float and stores it in a variable, then goes on. The vector is made
// first and the output variable is checked only when there is something to store, so a bad axis
// gives just the axis warning.
void FloatVarToV3::OnEnter() {
    float v = floatVar.Get();
    // Stays empty when axis holds a number outside the enum, since the switch has no default.
    std::optional<engine::Vec3> result;
    switch (axis) {
        case AxisEnum::X:
            result = engine::Vec3{v, 0, 0};
            break;
        case AxisEnum::Y:
            result = engine::Vec3{0, v, 0};
            break;
        case AxisEnum::Z:
            result = engine::Vec3{0, 0, v};
            break;
    }
    if (!result) {
        engine::Debug::LogWarning(engine::Str(Where(), ": axis ", static_cast<int>(axis),
                                              " is none of X, Y, Z; nothing is stored"));
    } else if (game::WritableVariable(vector3Data, *this, "vector3Data")) {
        // The whole vector is replaced: 2.5 on Y turns (1, 1, 1) into (0, 2.5, 0).
        vector3Data.Set(*result);
    }
    Continue();
}

std::string FloatVarToV3::GetSummary() const {
    // Only the summary insists on a variable; OnEnter also accepts a plain number.
    if (!floatVar.referencesVariable()) return "not floatVar";
    return floatVar.variable + " 转换到 " + vector3Data.variable;
}

void FloatVarToV3::Reflect(engine::TypeBuilder<FloatVarToV3>& t) {
    t.Base<engine::Command>()
        .Field("floatVar", &FloatVarToV3::floatVar)
        .Field("vector3Data", &FloatVarToV3::vector3Data)
        .Field("axis", &FloatVarToV3::axis);
    engine::CommandInfo(t, "Variable", "FloatVarToV3", "");
    engine::FieldTip(t, "floatVar", "The float to put on the axis");
    engine::FieldTip(t, "vector3Data", "The 3-vector variable that receives it");
    engine::FieldTip(t, "axis", "The axis that carries the float; the others are 0");
}
