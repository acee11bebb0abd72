// JieSuan_Panel: the result screen at the end of a level (title, picture, next,
// replay and home buttons). For now it only shows and hides itself; its content comes with the
// result screen's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class JieSuan_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<JieSuan_Panel>& type);
};
