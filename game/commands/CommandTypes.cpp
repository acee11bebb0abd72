// Registration of the game's flowchart commands.
#include "game/commands/CommandTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/commands/ButtonClickedCustom.h"
#include "game/commands/CallMethodByName.h"
#include "game/commands/ColliderAreaCommands.h"
#include "game/commands/ControlPlayAnim.h"
#include "game/commands/Draggable2DCustom.h"
#include "game/commands/HideOrShowParticleSystem.h"
#include "game/commands/JumpByLanguage.h"
#include "game/commands/PanelCommands.h"
#include "game/commands/PlayAnimatorAndWait.h"
#include "game/commands/SetActives.h"
#include "game/commands/SoundCommands.h"
#include "game/commands/SpriteCommands.h"
#include "game/commands/ZZV_Clickable2D.h"

namespace game {

// Enters command classes in the engine's type registry, pairing each C++ type with the text name
// under which level templates refer to it. A command added to this function also needs its header
// included above, because Register is instantiated with the complete class. The list does not hold
// every command class: ChangeTransform, CircleMove, ColorToByCustom, FloatVarToV3 and GetPosValue
// have no entry in it.
void RegisterCommandTypes() {
    // The string is independent of the C++ identifier, so renaming a class must leave its string
    // alone, or templates using the old name no longer match.
    engine::TypeRegistry::Register<CallMethodByName>("CallMethodByName");
    engine::TypeRegistry::Register<PushPanelByPlot>("PushPanelByPlot");
    engine::TypeRegistry::Register<PopPanelByPlot>("PopPanelByPlot");
    engine::TypeRegistry::Register<SetActives>("SetActives");
    engine::TypeRegistry::Register<Change2DSprite>("Change2DSprite");
    engine::TypeRegistry::Register<ChangeSprite>("ChangeSprite");
    engine::TypeRegistry::Register<SetColliderArea>("SetColliderArea");
    engine::TypeRegistry::Register<SetPolygonColliderArea>("SetPolygonColliderArea");
    engine::TypeRegistry::Register<HideOrShowParticleSystem>("HideOrShowParticleSystem");
    engine::TypeRegistry::Register<ControlPlayAnim>("ControlPlayAnim");
    engine::TypeRegistry::Register<ChangeBGMusic>("ChangeBGMusic");
    engine::TypeRegistry::Register<StopSound>("StopSound");
    engine::TypeRegistry::Register<JumpByLanguage>("JumpByLanguage");
    engine::TypeRegistry::Register<ButtonClickedCustom>("ButtonClickedCustom");
    engine::TypeRegistry::Register<ZZV_Clickable2D>("ZZV_Clickable2D");
    // This one derives from engine::Draggable2D rather than directly from engine::Command.
    engine::TypeRegistry::Register<Draggable2DCustom>("Draggable2DCustom");
    engine::TypeRegistry::Register<PlayAnimatorAndWait>("PlayAnimatorAndWait");
}

}  // namespace game
