// Registers the collider types and installs the world raycaster the event system uses to find
// world objects under the pointer (called by RegisterEngineTypes).
#pragma once

namespace engine {
void RegisterPhysicsTypes();
}
