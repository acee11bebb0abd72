// The animation module's public header: clips, controllers and the Animator component, and the two
// registration calls that the engine's start-up (RegisterEngineTypes, RegisterEngineAssetKinds)
// makes for it.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"

namespace engine {

// The Animator component ("controller", "speed", "keepStateOnDisable", "enabled"; methods Play and
// SetTrigger by name).
void RegisterAnimationTypes();
// Asset kinds "clip" (*.anim.json) and "controller" (*.controller.json).
void RegisterAnimationAssetKinds();

}  // namespace engine
