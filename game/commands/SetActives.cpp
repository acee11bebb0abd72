// Switching groups of objects on and off from a block.
#include "game/commands/SetActives.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "game/commands/MotionCommandTypes.h"

void SetActives::OnEnter() {
    // An entry that points to no object stays in the list as null and is skipped by SetActive, so
    // one gap does not stop the rest.
    for (const auto& target : targetObjects) SetActive(target.get());
    if (!targetTag.empty()) {
        // The search runs once, before the first tagged object is switched, so the loop walks a
        // fixed result.
        for (engine::GameObject* tagged : engine::GameObject::FindGameObjectsWithTag(targetTag))
            SetActive(tagged);
    }
    Continue();
}

void SetActives::SetActive(engine::GameObject* go) {
    // The state is read again for each object and not once per run. An override that replaces this
    // method has to keep the null test, since OnEnter passes list entries on unchecked.
    if (go) go->SetActive(activeState.Get());
}

std::string SetActives::GetSummary() const {
    const bool on = activeState.Get();
    // The list takes precedence in the summary: with three objects and a tag it reads "Enable 3
    // objects." and leaves the tag out, although OnEnter handles both.
    if (!targetObjects.empty()) {
        return std::string(on ? "   Enable " : "   Disable ") + std::to_string(targetObjects.size()) +
               "  objects.";
    }
    if (targetTag.empty()) return "   No targetObjects";
    return std::string(on ? "   Enable Tag:" : "   Disable Tag:") + targetTag + "  objects.";
}

engine::Color SetActives::GetButtonColor() const {
    return game::kCommandColor;
}

void SetActives::Reflect(engine::TypeBuilder<SetActives>& t) {
    t.Base<engine::Command>()
        .Field("targetObjects", &SetActives::targetObjects)
        .Field("targetTag", &SetActives::targetTag)
        .Field("activeState", &SetActives::activeState);
    engine::CommandInfo(t, "Scripting", "Set Actives All",
                        "Sets A list of sceneobjects in the scene to be active / inactive.");
    engine::FieldTip(t, "targetObjects", "A list of sceneobjects  to be set active / inactive");
    engine::FieldTip(t, "targetTag",
                     "All objects with this tag will have their collider set active / inactive");
    engine::FieldTip(t, "activeState", "Set to true to enable the game object");
}
