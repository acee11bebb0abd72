// Achievement_Panel: the album of achievement cards. For now it only shows and
// hides itself; its pages, paging and return button come with the album's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class Achievement_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<Achievement_Panel>& type);
};
