// Calling blocks from blocks.
#include "engine/flow/commands/CallBlock.h"

#include "engine/core/Core.h"
#include "engine/flow/Block.h"
#include "engine/flow/Flowchart.h"

namespace engine {

// Finds the target block by name and starts it, with callMode deciding whether this block stops
// before or after the start, goes on, or waits for the called block to end. Each handled path
// either continues this block or stops it, except a successful waiting call, which leaves that to
// the callback. A missing flowchart or block is logged and the command is passed over.
void CallBlock::OnEnter() {
    Flowchart* flowchart = targetFlowchart ? targetFlowchart.get() : GetFlowchart();
    Block* target = flowchart ? flowchart->FindBlock(block) : nullptr;
    if (!target) {
        Debug::LogError(Str(Where(), ": no block '", block, "' to call"));
        Continue();
        return;
    }
    switch (callMode) {
        case CallMode::StopThenCall:
            // The stop comes first so that the target can be this very block, which has then been
            // stopped by the time it is started again.
            StopParentBlock();
            flowchart->ExecuteBlock(*target, startIndex);
            return;
        case CallMode::Stop:
            flowchart->ExecuteBlock(*target, startIndex);
            StopParentBlock();
            return;
        case CallMode::Continue:
            flowchart->ExecuteBlock(*target, startIndex);
            Continue();
            return;
        case CallMode::WaitUntilFinished: {
            // The callback may run after this command has been destroyed, so it holds a Ref and
            // tests it instead of capturing a bare this.
            Ref<CallBlock> self(this);
            if (!flowchart->ExecuteBlock(*target, startIndex, [self] {
                    if (self) self->Continue();
                })) {
                // A false result is taken to mean that the block did not start. Without this call
                // the block would wait for a callback that may never come.
                Continue();
            }
            return;
        }
    }
}

std::string CallBlock::GetSummary() const {
    if (block.empty()) return "Error: No target block selected";
    std::string summary = block;
    if (targetFlowchart && targetFlowchart->gameObject())
        summary += " in " + targetFlowchart->gameObject()->name();
    // Stop, the default, adds no suffix. A waiting call to "Intro" reads "Intro (wait until
    // finished)".
    switch (callMode) {
        case CallMode::Stop:
            break;
        case CallMode::Continue:
            summary += " (continue)";
            break;
        case CallMode::WaitUntilFinished:
            summary += " (wait until finished)";
            break;
        case CallMode::StopThenCall:
            summary += " (stop, then call)";
            break;
    }
    return summary;
}

void CallBlock::Reflect(TypeBuilder<CallBlock>& t) {
    t.Base<Command>()
        .Field("targetFlowchart", &CallBlock::targetFlowchart)
        .Field("block", &CallBlock::block)
        .Field("startIndex", &CallBlock::startIndex)
        .Field("callMode", &CallBlock::callMode);
    CommandInfo(t, "Flow", "Call",
                "Starts another block by name, then stops, goes on, or waits for it to end.");
    FieldTip(t, "targetFlowchart", "Flowchart of the block; none for this one");
    FieldTip(t, "block", "Name of the block to start");
    FieldTip(t, "startIndex", "Index of the command to start at");
    FieldTip(t, "callMode", "Stop, Continue, WaitUntilFinished or StopThenCall");
}

}  // namespace engine
