/*
 * Sets the sorting values in Start by one of two paths, so a later change to order or isUI has no
 * effect by itself.
 */
#include "game/core/UIDepth.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"

void UIDepth::Reflect(engine::TypeBuilder<UIDepth>& type) {
    type.Base<engine::Behaviour>().Field("order", &UIDepth::order).Field("isUI", &UIDepth::isUI);
}

void UIDepth::Start() {
    if (isUI) {
        auto* canvas = GetComponent<engine::Canvas>();
        if (!canvas) canvas = gameObject()->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
        // Sprite renderers under an interface object keep their own sortingOrder.
        return;
    }
    for (engine::SpriteRenderer* renderer : gameObject()->GetComponentsInChildren<engine::SpriteRenderer>()) {
        renderer->set_sortingOrder(order);
    }
}
