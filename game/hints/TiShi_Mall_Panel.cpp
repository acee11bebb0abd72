#include "game/hints/TiShi_Mall_Panel.h"

#include "engine/reflect/TypeBuilder.h"

void TiShi_Mall_Panel::Reflect(engine::TypeBuilder<TiShi_Mall_Panel>& type) {
    type.Base<CanvasGroupPanel>();
}
