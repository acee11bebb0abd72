/*
 * Pointer handlers record when a press starts and ends, and Update compares its age with the
 * threshold. The fired flag outlives the release, so the click handler can tell what the press
 * became.
 */
#include "game/presentation/LongPressOrClickEventTrigger.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIEventCodec.h"

void LongPressOrClickEventTrigger::Reflect(engine::TypeBuilder<LongPressOrClickEventTrigger>& type) {
    type.Base<engine::Behaviour>()
        .Field("durationThreshold", &LongPressOrClickEventTrigger::durationThreshold)
        .Field("onLongPress", &LongPressOrClickEventTrigger::onLongPress)
        .Field("onClick", &LongPressOrClickEventTrigger::onClick);
}

float LongPressOrClickEventTrigger::Progress() const {
    // After a long press is released, this stays 1 until the next press begins.
    if (!isPointerDown_) return longPressTriggered_ ? 1.0f : 0.0f;
    // Avoids dividing by zero. Otherwise, with a threshold of 2, half a second held gives 0.25.
    if (durationThreshold <= 0) return 1;
    return std::clamp((engine::Time::time() - timePressStarted_) / durationThreshold, 0.0f, 1.0f);
}

void LongPressOrClickEventTrigger::OnPointerDown(engine::PointerEventData&) {
    timePressStarted_ = engine::Time::time();
    isPointerDown_ = true;
    longPressTriggered_ = false;
}

void LongPressOrClickEventTrigger::OnPointerUp(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::OnPointerExit(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void LongPressOrClickEventTrigger::OnPointerClick(engine::PointerEventData&) {
    if (!longPressTriggered_) onClick.Invoke("LongPressOrClickEventTrigger.onClick");
}

void LongPressOrClickEventTrigger::Update() {
    if (!isPointerDown_ || longPressTriggered_) return;
    if (engine::Time::time() - timePressStarted_ <= durationThreshold) return;
    // Set before the listeners run, so the press already counts as fired inside them and later
    // updates do not repeat it.
    longPressTriggered_ = true;
    onLongPress.Invoke("LongPressOrClickEventTrigger.onLongPress");
}

void LongPressOrClickEventTrigger::OnDisable() {
    isPointerDown_ = false;
}
