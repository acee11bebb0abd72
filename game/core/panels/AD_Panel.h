// AD_Panel: the frame that marks where the banner and the rectangular
// advertisements are placed. For now it only shows and hides itself; the two placement
// transforms come with the advertisement work.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class AD_Panel : public CanvasGroupPanel {
public:
    static void Reflect(engine::TypeBuilder<AD_Panel>& type);
};
