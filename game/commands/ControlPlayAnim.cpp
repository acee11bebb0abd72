// Starting and stopping animations from a block.
#include "game/commands/ControlPlayAnim.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/render/SpriteRenderer.h"

// Switches an animator on or off and can put a fixed sprite on the same object, then goes on at
// once. Both steps hang on the animator being set; without one, OnEnter does nothing but continue.
void ControlPlayAnim::OnEnter() {
    if (engine::Animator* target = animator.Get().get()) {
        target->set_enabled(IsPlay.Get());
        // This does not depend on IsPlay, so starting an animation also assigns oriSprite. When
        // stopping, the animator is already disabled by the time the sprite is set. An unset
        // oriSprite is passed on as null.
        if (needRevert) {
            if (auto* renderer = target->gameObject()->GetComponent<engine::SpriteRenderer>())
                renderer->set_sprite(oriSprite);
        }
    }
    Continue();
}

std::string ControlPlayAnim::GetSummary() const {
    engine::Animator* target = animator.Get().get();
    if (!target) return "Error: No animator selected";
    return target->gameObject()->name() + " IsPlay: " + (IsPlay.Get() ? "True" : "False");
}

void ControlPlayAnim::Reflect(engine::TypeBuilder<ControlPlayAnim>& t) {
    t.Base<engine::Command>()
        .Field("animator", &ControlPlayAnim::animator)
        .Field("oriSprite", &ControlPlayAnim::oriSprite)
        .Field("IsPlay", &ControlPlayAnim::IsPlay)
        .Field("needRevert", &ControlPlayAnim::needRevert);
    engine::CommandInfo(t, "Animation", "ControlPlayAnim", "是否激活该物体下的Anim");
    engine::FieldTip(t, "animator", "Reference to an Animator component in a game object");
}
