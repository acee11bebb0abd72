/*
 * Describes the panel to the type registry: its base class and two ad anchors.
 */
#include "game/core/panels/AD_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void AD_Panel::Reflect(engine::TypeBuilder<AD_Panel>& type) {
    type.Base<CanvasGroupPanel>()
        .Field("BanerAd_Tran", &AD_Panel::BanerAd_Tran)
        .Field("RectAd_Tran", &AD_Panel::RectAd_Tran);
}
