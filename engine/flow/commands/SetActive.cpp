// Switching objects on and off from a block.
#include "engine/flow/commands/SetActive.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"

namespace engine {

// Switches the target object on or off and goes on at once. Both fields are read through Get at
// that moment, so a bound variable supplies its current value; a null object is passed over
// without a message.
void SetActive::OnEnter() {
    if (GameObject* object = target.Get().get()) object->SetActive(active.Get());
    Continue();
}

std::string SetActive::GetSummary() const {
    // A referenced variable counts as a selection even while it holds no object.
    if (!target.referencesVariable() && !target.value) return "Error: No game object selected";
    return target.Describe() + " = " + active.Describe();
}

void SetActive::Reflect(TypeBuilder<SetActive>& t) {
    t.Base<Command>().Field("target", &SetActive::target).Field("active", &SetActive::active);
    CommandInfo(t, "Scripting", "Set Active", "Activates or deactivates a game object and its children.");
    FieldTip(t, "target", "The object to switch");
    FieldTip(t, "active", "Whether it is active afterwards");
}

}  // namespace engine
