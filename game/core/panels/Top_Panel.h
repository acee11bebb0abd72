// Top_Panel: the top bar of a level (day number or clock, arrows to the other
// screens, hint button). For now it only shows and hides itself; its content comes with the top
// bar's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

namespace engine {
class Button;
}

class Top_Panel : public CanvasGroupPanel {
public:
    // The arrows to the screen on the right and on the left of a wide level.
    engine::Ref<engine::Button> RMove_Bt;
    engine::Ref<engine::Button> LMove_Bt;

    static void Reflect(engine::TypeBuilder<Top_Panel>& type);
};
