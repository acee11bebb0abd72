// Registration of the flowchart runtime's types: flowcharts, blocks, commands, event handlers, the
// clickable and draggable objects and the music manager, with their enums.
#pragma once

namespace engine {

void RegisterFlowTypes();

}  // namespace engine
