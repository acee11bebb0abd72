// Random points for positions and 3-vector variables.
#include "game/commands/RadomPos.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/MotionCommandTypes.h"
#include "game/commands/OutputVariable.h"

namespace {

// The limits are read at each call, so limits bound to variables use their current values. With x
// from -2 to 2 and both y limits 1, a result could be (0.7, 1, 0).
engine::Vec3 RandomPoint(const engine::FloatData& xMin, const engine::FloatData& xMax,
                         const engine::FloatData& yMin, const engine::FloatData& yMax) {
    float x = engine::Random::Range(xMin.Get(), xMax.Get());
    float y = engine::Random::Range(yMin.Get(), yMax.Get());
    return {x, y, 0};
}

// Shared by both commands, which works because their four limit fields have the same names.
// Renaming one of them in either class stops this template from compiling for it.
template <typename T>
void ReflectRange(engine::TypeBuilder<T>& t) {
    t.Field("X_Min", &T::X_Min).Field("X_Max", &T::X_Max).Field("Y_Min", &T::Y_Min).Field("Y_Max", &T::Y_Max);
    engine::FieldTip(t, "X_Min", "Smallest x picked");
    engine::FieldTip(t, "X_Max", "Largest x picked");
    engine::FieldTip(t, "Y_Min", "Smallest y picked");
    engine::FieldTip(t, "Y_Max", "Largest y picked");
}

}  // namespace

void RadomPos::OnEnter() {
    if (engine::Transform* target = mTransform.Get().get())
        target->set_localPosition(RandomPoint(X_Min, X_Max, Y_Min, Y_Max));
    Continue();
}

engine::Color RadomPos::GetButtonColor() const {
    return game::kCommandColor;
}

void RadomPos::Reflect(engine::TypeBuilder<RadomPos>& t) {
    t.Base<engine::Command>().Field("mTransform", &RadomPos::mTransform);
    ReflectRange(t);
    engine::CommandInfo(t, "Transform", "RadomPos", "随机生成位置");
    engine::FieldTip(t, "mTransform", "The transform placed at the random point (local position)");
}

void RadomV3::OnEnter() {
    // The point is drawn before v3 is checked, so a random number is used up even when nothing can
    // be stored.
    engine::Vec3 point = RandomPoint(X_Min, X_Max, Y_Min, Y_Max);
    // The check guards the store: without it, a field bound to no variable would have its own
    // literal overwritten. It also logs the reason.
    if (game::WritableVariable(v3, *this, "v3")) v3.Set(point);
    Continue();
}

engine::Color RadomV3::GetButtonColor() const {
    return game::kCommandColor;
}

void RadomV3::Reflect(engine::TypeBuilder<RadomV3>& t) {
    t.Base<engine::Command>().Field("v3", &RadomV3::v3);
    ReflectRange(t);
    engine::CommandInfo(t, "Transform", "RadomV3", "随机生成V3");
    engine::FieldTip(t, "v3", "The 3-vector variable that receives the random point");
}
