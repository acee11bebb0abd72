#include "game/inventory/GetItem_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void GetItem_Panel::Reflect(engine::TypeBuilder<GetItem_Panel>& type) { type.Base<CanvasGroupPanel>(); }
