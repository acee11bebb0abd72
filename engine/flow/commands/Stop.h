// engine::Stop: stops the block it is in.
#pragma once

#include "engine/flow/Command.h"

namespace engine {

class Stop : public Command {
public:
    void OnEnter() override { StopParentBlock(); }
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<Stop>& type);
};

}  // namespace engine
