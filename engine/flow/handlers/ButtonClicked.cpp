// Button clicks start blocks, with a click sound.
#include "engine/flow/handlers/ButtonClicked.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Command.h"
#include "engine/flow/FlowSettings.h"
#include "engine/flow/MusicManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"

namespace engine {

// Ties a block to the clicks of a UI button. Start settles the sound and binds the button; the
// listener added by BindButton leads to OnButtonClick, which plays the sound and runs the block.
// bound_ is the button listened to now, while wanted_ outlasts a disable so that OnEnable can bind
// again. Each bind first removes the previous listener, so a handler has at most one.
void ButtonClicked::Start() {
    if (!targetButton) return;
    if (!clip && !FlowSettings::Current().defaultClickSound.empty()) {
        clip = std::dynamic_pointer_cast<AudioClip>(
            Resources::Load("audio", FlowSettings::Current().defaultClickSound));
    }
    BindButton(targetButton.get());
}

void ButtonClicked::OnEnable() {
    // Before a first bind wanted_ is empty and nothing happens here.
    if (wanted_ && !bound_) BindButton(wanted_.get());
}

void ButtonClicked::OnDisable() {
    // UnbindButton clears wanted_ as well, so it is set aside and put back; otherwise OnEnable
    // would have nothing to bind.
    Ref<Button> keep = wanted_;
    UnbindButton();
    wanted_ = keep;
}

void ButtonClicked::BindButton(Button* button) {
    UnbindButton();
    if (!button) return;
    // The listener holds a Ref instead of a bare this, so a click that comes after the handler is
    // destroyed does nothing.
    Ref<ButtonClicked> self(this);
    listener_ = button->onClick.AddListener([self] {
        if (self && self->isActiveAndEnabled()) self->OnButtonClick();
    });
    bound_ = button;
    wanted_ = button;
}

void ButtonClicked::UnbindButton() {
    if (Button* button = bound_.get()) button->onClick.RemoveListener(listener_);
    bound_ = nullptr;
    wanted_ = nullptr;
    listener_ = 0;
}

void ButtonClicked::OnButtonClick() {
    if (clip) MusicManager::Current().PlaySound(clip, FlowSettings::Current().EffectVolume());
    ExecuteBlock();
}

std::string ButtonClicked::GetSummary() const {
    if (!targetButton) return "Error: No target button selected";
    return targetButton->gameObject() ? targetButton->gameObject()->name() : std::string();
}

void ButtonClicked::Reflect(TypeBuilder<ButtonClicked>& t) {
    t.Base<EventHandler>()
        .Field("targetButton", &ButtonClicked::targetButton)
        .Field("clip", &ButtonClicked::clip);
    CommandInfo(t, "UI", "Button Clicked",
                "The block will execute when the user clicks on the target UI button object.");
    FieldTip(t, "targetButton", "Button object to monitor for clicks");
    FieldTip(t, "clip", "Sound played when the button is clicked");
}

}  // namespace engine
