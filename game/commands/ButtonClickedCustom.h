// ButtonClickedCustom: the button-clicked event handler as the game uses it. A button set in the
// scene gets the game's button sound "Audios/anniu_duang" when it has none; without one, the
// handler finds the button of the active object named mButtonName at its start (and keeps the
// scene's click sound, if any, for it). A click plays the sound as the game's other effects (the
// player's volume reaches it through the master volume), then starts the block. While the handler
// or its object is disabled it listens to nothing, so a button under a switched-off flowchart
// never starts a block.
#pragma once

#include <string>

#include "engine/flow/handlers/ButtonClicked.h"

class ButtonClickedCustom : public engine::ButtonClicked {
public:
    std::string mButtonName;

    void OnButtonClick() override;
    std::string GetSummary() const override;
    static void Reflect(engine::TypeBuilder<ButtonClickedCustom>& type);

protected:
    void Start() override;
};
