#include "game/achievements/Achievement_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void Achievement_Panel::Reflect(engine::TypeBuilder<Achievement_Panel>& type) { type.Base<CanvasGroupPanel>(); }
