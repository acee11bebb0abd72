// RadomPos and RadomV3: a random point of a rectangle, x uniform in [X_Min, X_Max] and y uniform in
// [Y_Min, Y_Max] (both ends included), z = 0. RadomPos puts a transform there (local position);
// RadomV3 stores the point into the 3-vector variable behind v3. Without the transform, or when v3
// stands for no 3-vector variable of the flowchart, nothing is stored. Both go on at once.
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class RadomPos : public engine::Command {
public:
    engine::TransformData mTransform;
    engine::FloatData X_Min;
    engine::FloatData X_Max;
    engine::FloatData Y_Min;
    engine::FloatData Y_Max;

    void OnEnter() override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<RadomPos>& type);
};

class RadomV3 : public engine::Command {
public:
    engine::Vector3Data v3;
    engine::FloatData X_Min;
    engine::FloatData X_Max;
    engine::FloatData Y_Min;
    engine::FloatData Y_Max;

    void OnEnter() override;
    engine::Color GetButtonColor() const override;
    static void Reflect(engine::TypeBuilder<RadomV3>& type);
};
