// engine::SetAudioVolume: sets the volume of an object's audio source, from a literal or a
// variable (the data flowchart applies the menu's volumes to the background music with it).
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

namespace engine {

class SetAudioVolume : public Command {
public:
    GameObjectData target;
    FloatData volume = 1.0f;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(242, 209, 176, 255); }
    static void Reflect(TypeBuilder<SetAudioVolume>& type);
};

}  // namespace engine
