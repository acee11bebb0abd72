// engine::Clickable2D: makes a world object (one with a collider) clickable for flowcharts: a click
// while clickEnabled raises the object-clicked event, which ObjectClicked handlers (and the game's
// own listeners) hear. Clicks come from the event system: with useEventSystem a press and release
// over the object (a real click); without it the press alone, so the object answers on touch down.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Sprite;
template <typename T>
class TypeBuilder;

class Clickable2D : public Behaviour, public PointerDownHandler, public PointerClickHandler {
public:
    bool clickEnabled = true;
    bool useEventSystem = false;
    std::shared_ptr<Sprite> hoverCursor;  // for platforms with a cursor; not drawn by the engine

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

    // Raises the object-clicked event when clicks are enabled (the click step, which subclasses may
    // change).
    virtual void DoPointerClick();

    static void Reflect(TypeBuilder<Clickable2D>& type);
};

}  // namespace engine
