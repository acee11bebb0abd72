// ChangeTransform: sets a transform's position, angles and scale at once. NewPos (0, 0, 0) leaves the
// position alone and LocalScale (1, 1, 1) the scale, so those two values cannot be set with it; the
// Euler angles are always written. Positions and angles are local when IsLocal, else world values;
// the scale is always local. Without a transform nothing changes and the block goes on.
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class ChangeTransform : public engine::Command {
public:
    engine::TransformData Transform;
    engine::Vec3 NewPos;
    engine::Vec3 EulerAngles;
    engine::Vec3 LocalScale{1, 1, 1};
    bool IsLocal = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<ChangeTransform>& type);
};
