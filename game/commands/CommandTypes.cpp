// Registration of the game's flowchart commands.
#include "game/commands/CommandTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/commands/CallMethodByName.h"

namespace game {

void RegisterCommandTypes() {
    engine::TypeRegistry::Register<CallMethodByName>("CallMethodByName");
}

}  // namespace game
