// GetItem_Panel: the pop-up that shows an item just received. For now it only shows
// and hides itself; the item picture comes with the pop-up's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class GetItem_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<GetItem_Panel>& type);
};
