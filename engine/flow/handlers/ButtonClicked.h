// engine::ButtonClicked: starts its block when targetButton is clicked, after playing `clip` once on
// the music manager's effect channel at the runtime's effect volume (FlowSettings). At start a
// button that has no clip gets the runtime's default click sound. The handler listens from its
// start and while enabled; disabling or destroying it (or the button going away) ends that.
//
// The game's button handlers change the start (a button found by name) and the click: Start,
// BindButton and OnButtonClick are theirs to override or call.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/flow/EventHandler.h"

namespace engine {

class AudioClip;
class Button;

class ButtonClicked : public EventHandler {
public:
    Ref<Button> targetButton;
    std::shared_ptr<AudioClip> clip;

    // The click: the sound, then the block.
    virtual void OnButtonClick();
    // Listens to `button`'s clicks (and stops listening to the one before).
    void BindButton(Button* button);
    void UnbindButton();
    Button* boundButton() const { return bound_.get(); }

    std::string GetSummary() const override;
    static void Reflect(TypeBuilder<ButtonClicked>& type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Button> bound_;
    Ref<Button> wanted_;  // bound again when the handler is enabled again
    int listener_ = 0;
};

}  // namespace engine
