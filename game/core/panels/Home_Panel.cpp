#include "game/core/panels/Home_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void Home_Panel::Reflect(engine::TypeBuilder<Home_Panel>& type) { type.Base<CanvasGroupPanel>(); }
