// Selectable states and transitions.
#include "engine/ui/Selectable.h"

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {

// Shows a widget's interaction state on its target graphic. The pointer handlers only update two
// flags, pointerDown_ and pointerInside_, and then call ApplyState. That asks currentState to work
// the state out afresh from the flags and from whether interaction is allowed, then writes a tint
// or a sprite. Because the state itself is not stored, code that changes a flag must call
// ApplyState for the change to be seen.
void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

void SpriteState::Reflect(TypeBuilder<SpriteState>& t) {
    t.Field("highlightedSprite", &SpriteState::highlightedSprite)
        .Field("pressedSprite", &SpriteState::pressedSprite)
        .Field("disabledSprite", &SpriteState::disabledSprite);
}

// An assigned graphic wins over one found on the same object. If neither exists, ApplyState does
// nothing.
void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    // Both flags are dropped so that a widget disabled in mid-press does not come back looking
    // pressed.
    pointerDown_ = pointerInside_ = false;
    ApplyState();
}

void Selectable::set_interactable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // Ends a press for good, so allowing interaction again does not bring it back. pointerInside_
    // is kept, and a pointer still over the widget highlights it.
    if (!value) pointerDown_ = false;
    ApplyState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order sets the priority: a press outranks hovering, so a widget stays Pressed when the
// pointer slides off it before release.
Selectable::State Selectable::currentState() const {
    if (!IsInteractable()) return State::Disabled;
    if (pointerDown_) return State::Pressed;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    State state = currentState();
    if (transition == Transition::ColorTint) {
        // The multiplier below scales red, green and blue but not alpha: 0.78 with a multiplier of
        // 1.5 becomes 1.17.
        Color tint = state == State::Disabled      ? colors.disabledColor
                     : state == State::Pressed     ? colors.pressedColor
                     : state == State::Highlighted ? colors.highlightedColor
                                                   : colors.normalColor;
        // The tint multiplies the graphic's own colour when drawn; keep it on the graphic's material
        // colour so the graphic's colour (set by content or tweens) is left alone.
        Color scaled{tint.r * colors.colorMultiplier, tint.g * colors.colorMultiplier,
                     tint.b * colors.colorMultiplier, tint.a};
        // A material with other owners is copied first, otherwise the tint would show on their
        // graphics too. Once this graphic is the sole owner, later changes reuse the same
        // material.
        if (!graphic->material || graphic->material.use_count() > 1) {
            auto own = graphic->material ? std::make_shared<Material>(*graphic->material)
                                         : std::make_shared<Material>();
            graphic->material = own;
        }
        graphic->material->set_color(scaled);
    } else if (transition == Transition::SpriteSwap) {
        if (auto* image = dynamic_cast<Image*>(graphic)) {
            // Normal clears the override, and so does a state whose sprite is unset. Graphics that
            // are not images are left unchanged.
            image->overrideSprite = state == State::Disabled      ? spriteState.disabledSprite
                                    : state == State::Pressed     ? spriteState.pressedSprite
                                    : state == State::Highlighted ? spriteState.highlightedSprite
                                                                  : nullptr;
            image->SetVerticesDirty();
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != 0 || !IsInteractable()) return;
    pointerDown_ = true;
    ApplyState();
}

// Interactability is not checked, so a release clears the press even if the widget was switched
// off meanwhile.
void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != 0) return;
    pointerDown_ = false;
    ApplyState();
}

// Tracked even while not interactable, so the highlight is right when interaction returns.
void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyState();
}

// Writing interactable by name goes through its setter and refreshes the look; the plain fields
// are written without that.
void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Base<Behaviour>()
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("spriteState", &Selectable::spriteState)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Property("interactable", &Selectable::interactable, &Selectable::set_interactable);
}

}  // namespace engine
