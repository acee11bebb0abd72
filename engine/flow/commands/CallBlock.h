// engine::CallBlock: starts another block (of this flowchart or another) by name, then stops this
// block, goes on with it, waits until the called block ends, or stops this block before the call
// (the way a block restarts itself).
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"

namespace engine {

enum class CallMode { Stop, Continue, WaitUntilFinished, StopThenCall };

class CallBlock : public Command {
public:
    Ref<Flowchart> targetFlowchart;  // none: this command's flowchart
    std::string block;
    int startIndex = 0;
    CallMode callMode = CallMode::Stop;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<CallBlock>& type);
};

}  // namespace engine
