#include "game/core/panels/JieSuan_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void JieSuan_Panel::Reflect(engine::TypeBuilder<JieSuan_Panel>& type) { type.Base<CanvasGroupPanel>(); }
