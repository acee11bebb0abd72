// Stopping a block from inside.
#include "engine/flow/commands/Stop.h"

namespace engine {

void Stop::Reflect(TypeBuilder<Stop>& t) {
    t.Base<Command>();
    CommandInfo(t, "Flow", "Stop", "Stops the block this command is in.");
}

}  // namespace engine
