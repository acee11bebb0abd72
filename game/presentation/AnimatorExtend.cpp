/*
 * Starts an animator state and hands its callback to the shared AnimatorOverCallMgr registry,
 * while the lasting listeners pass straight through to it; nothing is stored here.
 */
#include "game/presentation/AnimatorExtend.h"

#include "engine/animation/Animator.h"
#include "engine/core/Core.h"

void AnimatorExtend::Play(engine::Animator* animator, std::string_view name,
                          const AnimatorOverCallMgr::OverCall& action, int layout) {
    // The layer range is tested before HasState is asked about that layer. A null animator takes
    // the same fallback as an unknown state.
    if (animator && layout >= 0 && layout < animator->layerCount() &&
        animator->HasState(layout, engine::Animator::StringToHash(name))) {
        animator->Play(name, layout);
        AnimatorOverCallMgr::Instance().AddListener(animator, action);
        return;
    }
    // The callback may be empty, and it runs before the error is logged.
    if (action) action();
    engine::Debug::LogError(engine::Str("没有：", name, "State"));
}

void AnimatorExtend::AddOverCall(engine::Animator* animater,
                                 const AnimatorOverCallMgr::StateOverCall& action) {
    AnimatorOverCallMgr::Instance().AddListener(animater, action);
}

void AnimatorExtend::RemoveOverCall(engine::Animator* animater,
                                    const AnimatorOverCallMgr::StateOverCall& action) {
    AnimatorOverCallMgr::Instance().RemoveListener(animater, action);
}
