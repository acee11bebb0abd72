// Registration of the game's flowchart commands.
#include "game/commands/CommandTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/commands/CallMethodByName.h"
#include "game/commands/PanelCommands.h"
#include "game/commands/PlayAnimatorAndWait.h"

namespace game {

void RegisterCommandTypes() {
    engine::TypeRegistry::Register<CallMethodByName>("CallMethodByName");
    engine::TypeRegistry::Register<PushPanelByPlot>("PushPanelByPlot");
    engine::TypeRegistry::Register<PopPanelByPlot>("PopPanelByPlot");
    engine::TypeRegistry::Register<PlayAnimatorAndWait>("PlayAnimatorAndWait");
}

}  // namespace game
