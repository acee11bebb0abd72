/*
 * Registers the clickable with the engine's reflection, inheriting the fields of
 * engine::Clickable2D and adding none.
 */
#include "game/commands/ZZV_Clickable2D.h"

#include "engine/reflect/TypeBuilder.h"

void ZZV_Clickable2D::Reflect(engine::TypeBuilder<ZZV_Clickable2D>& t) {
    t.Base<engine::Clickable2D>();
}
