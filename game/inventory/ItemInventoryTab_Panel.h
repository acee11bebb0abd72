// ItemInventoryTab_Panel: the inventory tab along the bottom of a level. For now it
// only shows and hides itself; its slots come with the inventory's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class ItemInventoryTab_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<ItemInventoryTab_Panel>& type);
};
