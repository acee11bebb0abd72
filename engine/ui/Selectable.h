// engine::Selectable: the pressable-widget base of Button and Slider: interactable, and the
// transition that shows normal / highlighted / pressed / disabled states on its target graphic,
// either by tinting its colour or by swapping its image's sprite. A canvas group that refuses
// interaction makes every selectable below it non-interactable.
#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Image;
template <typename T>
class TypeBuilder;

enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2 };

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    static void Reflect(TypeBuilder<ColorBlock>& type);
};

struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    static void Reflect(TypeBuilder<SpriteState>& type);
};

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void set_interactable(bool value);
    // Interactable here and allowed by every canvas group above.
    bool IsInteractable() const;

    enum class State { Normal, Highlighted, Pressed, Disabled };
    State currentState() const;

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    static void Reflect(TypeBuilder<Selectable>& type);

protected:
    void Awake() override;
    void OnEnable() override { ApplyState(); }
    void OnDisable() override;
    void ApplyState();

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
