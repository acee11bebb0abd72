// LongPressOrClickEventTrigger: tells a long press from a click. Held longer than
// durationThreshold, it fires onLongPress once for that press and the release is no click; let go
// sooner over the element and it fires onClick; slid off first, neither. A press still down when
// the element is disabled ends there.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class LongPressOrClickEventTrigger : public engine::Behaviour,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler,
                                     public engine::PointerExitHandler,
                                     public engine::PointerClickHandler {
public:
    float durationThreshold = 1;
    engine::UIEvent<> onLongPress;
    engine::UIEvent<> onClick;

    bool isPointerDown() const { return isPointerDown_; }
    // How far the current press is towards a long press, 0 to 1 (0 when not held): what a ring
    // filling under the finger shows.
    float Progress() const;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<LongPressOrClickEventTrigger>& type);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;
    float timePressStarted_ = 0;
};
