// Registers the UI toolkit's types and the input and event-system frame steps (called by
// RegisterEngineTypes).
#pragma once

namespace engine {
void RegisterUiTypes();
}
