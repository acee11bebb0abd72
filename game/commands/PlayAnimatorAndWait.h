// PlayAnimatorAndWait: plays a state of an animator and, with waitUntilFinished, holds its block
// until a clip of that animator next ends (through AnimatorExtend), so a day can let a lid swing
// open before the next step. A state the animator does not have is logged and the block goes on.
#pragma once

#include <string>

#include "engine/animation/Animator.h"
#include "engine/flow/Command.h"

class PlayAnimatorAndWait : public engine::Command {
public:
    engine::Ref<engine::Animator> animator;
    std::string stateName;
    int layer = 0;
    bool waitUntilFinished = true;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(170, 204, 255, 255); }
    static void Reflect(engine::TypeBuilder<PlayAnimatorAndWait>& type);

private:
    void OnAnimationEnd();
};
