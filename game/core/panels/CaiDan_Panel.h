// CaiDan_Panel: the menu over the home screen and the levels (volume and the
// rest). For now it only shows and hides itself; the volume slider and the world cover come with
// the menu's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class CaiDan_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<CaiDan_Panel>& type);
};
