// Clicks on world objects become flowchart events.
#include "engine/flow/Clickable2D.h"

#include "engine/assets/Sprite.h"
#include "engine/flow/EventDispatcher.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// This and OnPointerClick test the same flag in opposite senses, so one press and release raises
// the event once, not twice.
void Clickable2D::OnPointerDown(PointerEventData&) {
    if (!useEventSystem) DoPointerClick();
}

void Clickable2D::OnPointerClick(PointerEventData&) {
    if (useEventSystem) DoPointerClick();
}

// Both routes meet here, so an override changes the response in either mode. A disabled or
// inactive object stays silent.
void Clickable2D::DoPointerClick() {
    if (!clickEnabled || !isActiveAndEnabled()) return;
    EventDispatcher::Current().Raise(ObjectClickedEvent{this});
}

void Clickable2D::Reflect(TypeBuilder<Clickable2D>& t) {
    t.Base<Behaviour>()
        .Field("clickEnabled", &Clickable2D::clickEnabled)
        .Field("useEventSystem", &Clickable2D::useEventSystem)
        .Field("hoverCursor", &Clickable2D::hoverCursor);
}

}  // namespace engine
