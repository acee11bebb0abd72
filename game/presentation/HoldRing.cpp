/*
 * Polls the trigger once per frame in LateUpdate and copies its state one way into the ring;
 * nothing here changes the press.
 */
#include "game/presentation/HoldRing.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/presentation/LongPressOrClickEventTrigger.h"
#include "game/presentation/ZZV_CircleImage.h"

void HoldRing::Reflect(engine::TypeBuilder<HoldRing>& type) {
    type.Base<engine::Behaviour>()
        .Field("Trigger", &HoldRing::Trigger)
        .Field("Ring", &HoldRing::Ring)
        .Field("Visual", &HoldRing::Visual);
}

void HoldRing::LateUpdate() {
    if (!Trigger || !Ring) return;
    const float progress = Trigger->Progress();
    // Progress reaches 1 at the threshold, so a full ring is hidden, not drawn.
    const bool holding = Trigger->isPointerDown() && progress < 1;
    engine::GameObject* visual = Visual ? Visual.get() : Ring->gameObject();
    if (visual->activeSelf() != holding) visual->SetActive(holding);
    if (holding) Ring->SetPercent(progress);
}
