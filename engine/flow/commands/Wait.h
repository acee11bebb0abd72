// engine::Wait: holds its block for a time, then continues.
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

namespace engine {

class Wait : public Command {
public:
    FloatData _duration = 1.0f;

    void OnEnter() override;
    void OnStopExecuting() override { StopAllRoutines(); }
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<Wait>& type);

private:
    Routine WaitThenContinue(double seconds);
};

}  // namespace engine
