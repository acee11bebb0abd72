// Clicked world objects start blocks.
#include "engine/flow/handlers/ObjectClicked.h"

#include "engine/core/Core.h"
#include "engine/flow/Clickable2D.h"
#include "engine/flow/Command.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Starts the block for a click event that carries this handler's own clickable. OnEnable
// subscribes to the dispatcher that is current at that moment, and the events it delivers go
// through OnObjectClicked, which filters them.
void ObjectClicked::OnEnable() {
    subscription_ = EventDispatcher::Current().AddListener<ObjectClickedEvent>(
        [this](const ObjectClickedEvent& e) { OnObjectClicked(e.clickable); });
}

void ObjectClicked::OnObjectClicked(Clickable2D* clickable) {
    // The null test matters when no clickable is set: a null clickable in the event would
    // otherwise equal the empty reference.
    if (clickable && clickable == clickableObject.get()) ExecuteBlock();
}

std::string ObjectClicked::GetSummary() const {
    return clickableObject ? clickableObject->gameObject()->name() : "Error: No clickable object selected";
}

void ObjectClicked::Reflect(TypeBuilder<ObjectClicked>& t) {
    t.Base<EventHandler>().Field("clickableObject", &ObjectClicked::clickableObject);
    CommandInfo(t, "Sprite", "Object Clicked", "Starts the block when the player taps the clickable object.");
}

}  // namespace engine
