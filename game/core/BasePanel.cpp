#include "game/core/BasePanel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"

void BasePanel::Reflect(engine::TypeBuilder<BasePanel>& type) { type.Base<engine::Behaviour>(); }

engine::CanvasGroup* BasePanel::OwnCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    if (!cached) cached = GetComponent<engine::CanvasGroup>();
    if (!cached) {
        engine::Debug::LogError(engine::Str(gameObject()->name(), "/", TypeName(),
                                            ": the panel's object has no CanvasGroup, so it cannot show or hide"));
    }
    return cached.get();
}

void BasePanel::ShowCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    if (engine::CanvasGroup* group = OwnCanvasGroup(cached)) {
        group->alpha = 1;
        group->blocksRaycasts = true;
    }
}

void BasePanel::HideCanvasGroup(engine::Ref<engine::CanvasGroup>& cached) {
    if (engine::CanvasGroup* group = OwnCanvasGroup(cached)) {
        group->blocksRaycasts = false;
        group->alpha = 0;
    }
}
