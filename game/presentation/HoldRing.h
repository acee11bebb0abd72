// HoldRing: shows how far a long press has come, as a ring that fills round the held object. It
// follows a LongPressOrClickEventTrigger: the ring's object shows while the press is down and has
// not yet fired, and its ZZV_CircleImage is lit by the share of the hold time gone.
#pragma once

#include "engine/core/Core.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class LongPressOrClickEventTrigger;
class ZZV_CircleImage;

class HoldRing : public engine::Behaviour {
public:
    engine::Ref<LongPressOrClickEventTrigger> Trigger;
    engine::Ref<ZZV_CircleImage> Ring;
    engine::Ref<engine::GameObject> Visual;  // shown during a hold (default: the ring's object)

    static void Reflect(engine::TypeBuilder<HoldRing>& type);

protected:
    void LateUpdate() override;
};
