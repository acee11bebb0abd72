/*
 * Starts an animator state and either lets the block go on at once or holds it until the animation
 * reports its end. OnEnter picks the way: without waiting it passes an empty callback and
 * continues itself, and with waiting it hands OnAnimationEnd to AnimatorExtend and leaves the
 * continuing to that callback. Exactly one of the two should continue the block for each run.
 */
#include "game/commands/PlayAnimatorAndWait.h"

#include "engine/core/Core.h"
#include "game/presentation/AnimatorExtend.h"

void PlayAnimatorAndWait::Reflect(engine::TypeBuilder<PlayAnimatorAndWait>& t) {
    t.Base<engine::Command>()
        .Field("animator", &PlayAnimatorAndWait::animator)
        .Field("stateName", &PlayAnimatorAndWait::stateName)
        .Field("layer", &PlayAnimatorAndWait::layer)
        .Field("waitUntilFinished", &PlayAnimatorAndWait::waitUntilFinished);
    engine::CommandInfo(t, "Animation", "Play animator and wait",
                        "Plays a state of an animator and waits until one of its clips ends.");
    engine::FieldTip(t, "animator", "The animator to play");
    engine::FieldTip(t, "stateName", "The state to play");
    engine::FieldTip(t, "layer", "The layer of the state (0 for the base layer)");
    engine::FieldTip(t, "waitUntilFinished", "Hold the block until a clip of the animator ends");
}

void PlayAnimatorAndWait::OnEnter() {
    // A missing animator must not hold the block, since no callback would ever come to release it.
    if (!animator) {
        engine::Debug::LogError(engine::Str(Where(), ": no animator to play"));
        Continue();
        return;
    }
    if (!waitUntilFinished) {
        AnimatorExtend::Play(animator.get(), stateName, {}, layer);
        Continue();
        return;
    }
    AnimatorExtend::Play(animator.get(), stateName,
                         AnimatorOverCallMgr::OverCall(this, &PlayAnimatorAndWait::OnAnimationEnd), layer);
}

void PlayAnimatorAndWait::OnAnimationEnd() {
    // The end of a clip can be reported after the block was stopped or has moved on. Continuing
    // then would push on a command that is no longer running, so a late call is ignored.
    if (isExecuting()) Continue();
}

// The animator is tested first because the normal text reads its object's name. A state Open on an
// object Box gives "Box.Open, wait", or "Box.Open" without waiting.
std::string PlayAnimatorAndWait::GetSummary() const {
    if (!animator) return "Error: no animator selected";
    if (stateName.empty()) return "Error: no state name";
    return engine::Str(animator->gameObject()->name(), ".", stateName, waitUntilFinished ? ", wait" : "");
}
