// ClickAnim: the tap effect that follows every touch on the screen. The game facade advances it
// once a frame: on the frame the primary pointer goes down, the effect moves to the tapped world
// point and plays its animator state "ClickAnim" from the start.
#pragma once

#include "engine/core/Core.h"

namespace engine {
class Animator;
template <typename T>
class TypeBuilder;
}  // namespace engine

class ClickAnim : public engine::Behaviour {
public:
    void UpdateClickAni();
    // Called by the effect's animation at its end; nothing is left to do then.
    void IsPlayEnd() {}

    engine::Vec3 mousePos;

    static void Reflect(engine::TypeBuilder<ClickAnim>& type);

protected:
    void Start() override;

private:
    engine::Ref<engine::Animator> mAnimator;
};
