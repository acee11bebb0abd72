#include "game/levels/LevelTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelScrollRectEvent.h"

void RegisterLevelTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Level>("Level");
    TypeRegistry::Register<LevelEvent>("LevelEvent");
    TypeRegistry::Register<LevelScrollRectEvent>("LevelScrollRectEvent");
}
