// AD_Panel: the frame that marks where the ads go during a level: the world positions of
// BanerAd_Tran and RectAd_Tran are where the banner and the rectangular ad are placed. Part of the
// level screen set (inventory tab, ad frame, top bar); it stays under the result panel.
#pragma once

#include "game/core/CanvasGroupPanel.h"

class AD_Panel : public CanvasGroupPanel {
public:
    engine::Ref<engine::Transform> BanerAd_Tran;
    engine::Ref<engine::Transform> RectAd_Tran;

    static void Reflect(engine::TypeBuilder<AD_Panel>& type);
};
