// Waiting inside a block.
#include "engine/flow/commands/Wait.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"

namespace engine {

Routine Wait::WaitThenContinue(double seconds) {
    co_await Seconds{seconds};
    Continue();
}

void Wait::OnEnter() {
    // The routine belongs to this command: it ends when the flowchart's object goes inactive.
    StopAllRoutines();
    if (StartRoutine(WaitThenContinue(_duration.Get())) == 0 && !gameObject()->activeInHierarchy()) return;
}

std::string Wait::GetSummary() const {
    return _duration.Describe() + " seconds";
}

void Wait::Reflect(TypeBuilder<Wait>& t) {
    t.Base<Command>().Field("_duration", &Wait::_duration);
    CommandInfo(t, "Flow", "Wait", "Holds the block for a number of seconds before the next command runs.");
    FieldTip(t, "_duration", "Seconds to wait");
}

}  // namespace engine
