// GetPosValue: reads one number off a transform into a float variable of the block's flowchart. The
// transform is TargetObject, or the active object named TargetObjectName (looked up at every enter).
// Pos picks the number: "x" or "y" of the position (local when IsLocal, else world), "scale_x",
// "scale_y" or "scale_z" of the local scale, "rotation_z" of the local Euler angles. Nothing is
// stored for any other Pos, without a transform (also when the name finds no active object; the
// scene-set TargetObject is then kept), or when TargetVariable stands for no float variable. The
// block goes on at once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class GetPosValue : public engine::Command {
public:
    engine::Ref<engine::Transform> TargetObject;
    std::string TargetObjectName;
    std::string Pos;
    engine::FloatData TargetVariable;
    engine::BooleanData IsLocal;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<GetPosValue>& type);

private:
    // The number Pos names, or none for a Pos it does not know.
    std::optional<float> Read(const engine::Transform& transform) const;
};
