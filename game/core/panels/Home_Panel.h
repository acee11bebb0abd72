// Home_Panel: the home screen, shown when the game starts and after a level. For
// now it only shows and hides itself; the start button and the opening animation come with the
// home screen's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class Home_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<Home_Panel>& type);
};
