// The game's own flowchart commands, registered with the type registry so that level templates
// can name them.
#pragma once

namespace game {

void RegisterCommandTypes();

}  // namespace game
