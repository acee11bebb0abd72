/*
 * Tells a hold from a click by comparing the press time with a threshold on every update. The
 * pointer handlers only set flags, and Update fires the continuous event from them. The click
 * handler then reads what Update left behind to decide whether the release still counts as a
 * click.
 */
#include "game/presentation/ContinueClickDownEventTrigger.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIEventCodec.h"

void ContinueClickDownEventTrigger::Reflect(engine::TypeBuilder<ContinueClickDownEventTrigger>& type) {
    type.Base<engine::Behaviour>()
        .Field("durationThreshold", &ContinueClickDownEventTrigger::durationThreshold)
        .Field("EnablePointerExit", &ContinueClickDownEventTrigger::EnablePointerExit)
        .Field("onContinuePress", &ContinueClickDownEventTrigger::onContinuePress)
        .Field("onClick", &ContinueClickDownEventTrigger::onClick);
}

void ContinueClickDownEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted_ = engine::Time::time();
    isPointerDown_ = true;
    longPressTriggered_ = true;
    // Each press starts afresh, or an earlier hold would swallow this press's click.
    continued_ = false;
}

// The continued_ flag is left alone, because the click handler needs it after the release.
void ContinueClickDownEventTrigger::OnPointerUp(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void ContinueClickDownEventTrigger::OnPointerExit(engine::PointerEventData&) {
    if (EnablePointerExit) isPointerDown_ = false;
}

void ContinueClickDownEventTrigger::OnPointerClick(engine::PointerEventData&) {
    if (!continued_) onClick.Invoke("ContinueClickDownEventTrigger.onClick");
}

void ContinueClickDownEventTrigger::Update() {
    if (!isPointerDown_ || !longPressTriggered_) return;
    // Exactly at the threshold nothing fires yet: a press at 5.0 s with 0.1 s set needs a time
    // above 5.1 s.
    if (engine::Time::time() - timePressStarted_ <= durationThreshold) return;
    continued_ = true;
    onContinuePress.Invoke("ContinueClickDownEventTrigger.onContinuePress");
}

void ContinueClickDownEventTrigger::OnDisable() {
    isPointerDown_ = false;
}
