// Button clicks.
#include "engine/ui/Button.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIEventCodec.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0) return;
    // The active and interactable checks sit in Press, so pointer clicks and calls from code are
    // gated alike; a button other than 0 has already returned.
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke(Str(gameObject()->name(), ".onClick"));
}

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace engine
