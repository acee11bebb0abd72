#include "game/core/panels/XinShouJiaoCheng_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void XinShouJiaoCheng_Panel::Reflect(engine::TypeBuilder<XinShouJiaoCheng_Panel>& type) { type.Base<CanvasGroupPanel>(); }
