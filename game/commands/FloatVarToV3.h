// FloatVarToV3: puts a float on one axis of a 3-vector variable, the other two 0: floatVar v gives
// (v, 0, 0) for X, (0, v, 0) for Y, (0, 0, v) for Z. Nothing is stored when vector3Data stands for no
// 3-vector variable or the axis is none of the three; the block goes on at once either way.
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"
#include "game/commands/AxisEnum.h"

class FloatVarToV3 : public engine::Command {
public:
    engine::FloatData floatVar;
    engine::Vector3Data vector3Data;
    AxisEnum axis = AxisEnum::Z;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(253, 253, 150, 255); }
    static void Reflect(engine::TypeBuilder<FloatVarToV3>& type);
};
