// ContinueClickDownEventTrigger: fires onContinuePress on every frame of a hold once the hold is
// longer than durationThreshold; the plane shooter's steering and other "while held" controls hang
// on it. A short press (released over the element before the continuous event ever fired) is a
// click and fires onClick instead. With EnablePointerExit, sliding off the element ends the hold.
//
//   frame  pointer               calls (threshold 0.1 s, 60 frames a second)
//   1      down                  -
//   2..6   held (<= 0.1 s)       -
//   7..    held (> 0.1 s)        onContinuePress every frame
//          up                    - (no click: the hold fired)
//   tap    down, up within 0.1 s onClick
// A press that is still down when the element is disabled or deactivated ends there: the release
// would never reach a disabled element, and the hold must not come back on its own.
#pragma once

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIEvent.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class ContinueClickDownEventTrigger : public engine::Behaviour,
                                      public engine::PointerDownHandler,
                                      public engine::PointerUpHandler,
                                      public engine::PointerExitHandler,
                                      public engine::PointerClickHandler {
public:
    float durationThreshold = 0.1f;
    bool EnablePointerExit = true;
    engine::UIEvent<> onContinuePress;
    engine::UIEvent<> onClick;

    bool isPointerDown() const { return isPointerDown_; }
    bool longPressTriggered() const { return longPressTriggered_; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData& data) override;

    static void Reflect(engine::TypeBuilder<ContinueClickDownEventTrigger>& type);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool isPointerDown_ = false;
    bool longPressTriggered_ = false;  // armed by every press
    bool continued_ = false;           // the continuous event fired during this press
    float timePressStarted_ = 0;
};
