// AnimatorExtend: the calls level content uses to wait for animations: play a state and be told
// when a clip of the animator next ends, or hear about every clip end with the state playing.
// Built on AnimatorOverCallMgr's clip-end events.
#pragma once

#include <string_view>

#include "game/presentation/AnimatorOverCallMgr.h"

class AnimatorExtend {
public:
    // Plays `name` on layer `layout` (from where it is) and calls `action` once at the animator's
    // next clip end. A state the layer does not have is logged and `action` runs at once, so a
    // caller waiting on it is never left hanging.
    static void Play(engine::Animator* animator, std::string_view name,
                     const AnimatorOverCallMgr::OverCall& action, int layout = 0);
    static void AddOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateOverCall& action);
    static void RemoveOverCall(engine::Animator* animater, const AnimatorOverCallMgr::StateOverCall& action);
};
