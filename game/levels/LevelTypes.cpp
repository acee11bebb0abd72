#include "game/levels/LevelTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/BasePanel.h"
#include "game/core/CanvasGroupPanel.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/Level_Panel.h"

void RegisterLevelTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Level>("Level");
    TypeRegistry::Register<LevelEvent>("LevelEvent");
    // The panel's bases, unless the game's own registration has made them already.
    if (!TypeRegistry::Find<BasePanel>()) TypeRegistry::Register<BasePanel>("BasePanel");
    if (!TypeRegistry::Find<CanvasGroupPanel>()) TypeRegistry::Register<CanvasGroupPanel>("CanvasGroupPanel");
    TypeRegistry::Register<Level_Panel>("Level_Panel");
}
