#include "game/core/panels/CaiDan_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void CaiDan_Panel::Reflect(engine::TypeBuilder<CaiDan_Panel>& type) { type.Base<CanvasGroupPanel>(); }
