#include "game/inventory/ItemInventoryTab_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void ItemInventoryTab_Panel::Reflect(engine::TypeBuilder<ItemInventoryTab_Panel>& type) { type.Base<CanvasGroupPanel>(); }
