/*
 * Polls the pointer when its owner calls UpdateClickAni, then moves the object to the tap and
 * restarts its animation.
 */
#include "game/presentation/ClickAnim.h"

#include "engine/animation/Animator.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Input.h"
#include "engine/reflect/TypeBuilder.h"

void ClickAnim::Reflect(engine::TypeBuilder<ClickAnim>& type) {
    type.Base<engine::Behaviour>().Method("IsPlayEnd", &ClickAnim::IsPlayEnd);
}

void ClickAnim::Start() {
    mAnimator = GetComponent<engine::Animator>();
}

void ClickAnim::UpdateClickAni() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    engine::Camera* camera = engine::Camera::main();
    // With no main camera the tap cannot be placed, so it is dropped.
    if (!camera) return;
    mousePos = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // Depth is fixed at 0, whatever z the conversion gave.
    transform()->set_position({mousePos.x, mousePos.y, 0});
    // Looks again when Start has not run or found nothing.
    if (!mAnimator) mAnimator = GetComponent<engine::Animator>();
    if (mAnimator) mAnimator->Play("ClickAnim", 0, 0);
}
