// engine::SetActive: activates or deactivates a game object.
#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

namespace engine {

class SetActive : public Command {
public:
    GameObjectData target;
    BooleanData active = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override { return Rgba8(235, 191, 217, 255); }
    static void Reflect(TypeBuilder<SetActive>& type);
};

}  // namespace engine
