// HitSecondTimeEvent: a double tap. The event system counts clicks in quick succession on the same
// object; the second one fires OnHitSecondTime, a third quick one does not fire it again.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class HitSecondTimeEvent : public engine::Behaviour, public engine::PointerClickHandler {
public:
    engine::UIEvent<> OnHitSecondTime;

    void OnPointerClick(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<HitSecondTimeEvent>& type);
};
