#include "game/core/panels/Top_Panel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

void Top_Panel::Reflect(engine::TypeBuilder<Top_Panel>& type) {
    type.Base<CanvasGroupPanel>().Field("RMove_Bt", &Top_Panel::RMove_Bt).Field("LMove_Bt", &Top_Panel::LMove_Bt);
}
