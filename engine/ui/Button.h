// engine::Button: a selectable that raises onClick when clicked while interactable. Clicks come
// from the event system (a press and release over the button) or from Press().
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button from code (does nothing when it is not interactable or active).
    void Press();

    static void Reflect(TypeBuilder<Button>& type);
};

}  // namespace engine
