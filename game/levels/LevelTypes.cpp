/*
 * Registers five level and list types under their C++ class names, the strings by which saved data
 * can reach them, so renaming a string cuts off data that still uses it.
 */
#include "game/levels/LevelTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/levels/Level.h"
#include "game/levels/LevelEvent.h"
#include "game/levels/LevelScrollRectEvent.h"
#include "game/levels/LoopList.h"
#include "game/levels/LoopListItem.h"

void RegisterLevelTypes() {
    using engine::TypeRegistry;
    TypeRegistry::Register<Level>("Level");
    TypeRegistry::Register<LevelEvent>("LevelEvent");
    TypeRegistry::Register<LevelScrollRectEvent>("LevelScrollRectEvent");
    TypeRegistry::Register<LoopList>("LoopList");
    TypeRegistry::Register<LoopListItem>("LoopListItem");
}
