// TiShi_Mall_Panel: the hint mall (text and answer hints of the current level). For now
// it only shows and hides itself; its pages and buttons come with the hint mall's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class TiShi_Mall_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<TiShi_Mall_Panel>& type);
};
