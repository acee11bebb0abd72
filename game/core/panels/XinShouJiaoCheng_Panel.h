// XinShouJiaoCheng_Panel: the beginner tutorial, opened once per install on the first
// level entry. For now it only shows and hides itself; its animation and close button come with
// the tutorial's own work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class XinShouJiaoCheng_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<XinShouJiaoCheng_Panel>& type);
};
