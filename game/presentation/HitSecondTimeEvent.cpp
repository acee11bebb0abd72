/*
 * Turns the event system's click count into a double-tap event and keeps no count of its own.
 */
#include "game/presentation/HitSecondTimeEvent.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/UIEventCodec.h"

void HitSecondTimeEvent::Reflect(engine::TypeBuilder<HitSecondTimeEvent>& type) {
    type.Base<engine::Behaviour>().Field("OnHitSecondTime", &HitSecondTimeEvent::OnHitSecondTime);
}

void HitSecondTimeEvent::OnPointerClick(engine::PointerEventData& data) {
    // Testing for exactly 2 gives one event in a run counted 1, 2, 3.
    if (data.clickCount == 2) OnHitSecondTime.Invoke("HitSecondTimeEvent.OnHitSecondTime");
}
