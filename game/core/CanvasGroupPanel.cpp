/*
 * Registers the panel with BasePanel as its base; canvasGroup is not reflected, since it is looked
 * up at run time.
 */
#include "game/core/CanvasGroupPanel.h"

#include "engine/reflect/TypeBuilder.h"

void CanvasGroupPanel::Reflect(engine::TypeBuilder<CanvasGroupPanel>& type) {
    type.Base<BasePanel>();
}
