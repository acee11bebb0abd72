// ControlPlayAnim: starts or stops an animator by enabling or disabling it; with needRevert the
// sprite renderer on the animator's object is given oriSprite, so a stopped animation rests on a
// fixed picture instead of whatever frame it stopped at (an object without a renderer just stops).
// The block goes on at once, also without an animator.
#pragma once

#include <memory>
#include <string>

#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

namespace engine {
class Sprite;
}

class ControlPlayAnim : public engine::Command {
public:
    engine::AnimatorData animator;
    std::shared_ptr<engine::Sprite> oriSprite;
    engine::BooleanData IsPlay;
    bool needRevert = false;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(170, 204, 169, 255); }
    static void Reflect(engine::TypeBuilder<ControlPlayAnim>& type);
};
