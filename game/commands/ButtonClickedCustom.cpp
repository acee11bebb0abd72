// Buttons that start blocks, found in the scene or by name.
#include "game/commands/ButtonClickedCustom.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/flow/Command.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/GameFacade.h"

// Binds one button at most: a button set in the scene wins and mButtonName is then ignored. With
// neither, the handler stays unbound without a message.
void ButtonClickedCustom::Start() {
    if (targetButton) {
        if (!clip)
            clip = std::dynamic_pointer_cast<engine::AudioClip>(
                engine::Resources::Load("audio", "Audios/anniu_duang"));
        BindButton(targetButton.get());
        return;
    }
    if (mButtonName.empty()) return;
    // The search runs just once and finds active objects, so the named button must be active by
    // the time this handler starts.
    engine::GameObject* found = engine::GameObject::Find(mButtonName);
    engine::Button* button = found ? found->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Debug::LogWarning(engine::Str("ButtonClickedCustom on \"", gameObject()->name(),
                                              "\": no active button named \"", mButtonName,
                                              "\"; nothing is bound"));
        return;
    }
    // Keeping the button also makes GetSummary change from the bare name to the base handler's
    // text.
    targetButton = button;
    BindButton(button);
}

void ButtonClickedCustom::OnButtonClick() {
    // A missing clip or facade only mutes the click; the block is started either way.
    if (clip) {
        if (GameFacade* facade = GameFacade::Instance()) facade->PlaySoundEffect(clip);
    }
    ExecuteBlock();
}

std::string ButtonClickedCustom::GetSummary() const {
    // Until a button is resolved, the name is the only thing that identifies the handler.
    if (!targetButton && !mButtonName.empty()) return mButtonName;
    return engine::ButtonClicked::GetSummary();
}

void ButtonClickedCustom::Reflect(engine::TypeBuilder<ButtonClickedCustom>& t) {
    t.Base<engine::ButtonClicked>().Field("mButtonName", &ButtonClickedCustom::mButtonName);
    engine::CommandInfo(t, "UI", "ButtonCustom Clicked",
                        "The block will execute when the user clicks on the target UI button object.");
}
