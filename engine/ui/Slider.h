// engine::Slider: a value between minValue and maxValue set by dragging along the slider or from
// code. onValueChanged tells the two apart: its argument is true when the change came from the
// pointer and false when code set the value (bindings in scene files receive that flag).
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    UIEvent<bool> onValueChanged;  // true: changed by the pointer

    float value() const { return value_; }
    void set_value(float value) { Set(value, false); }
    float normalizedValue() const;
    void set_normalizedValue(float value);
    // Sets without raising onValueChanged.
    void SetValueWithoutNotify(float value);

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;

    static void Reflect(TypeBuilder<Slider>& type);

protected:
    void OnEnable() override;

private:
    void Set(float value, bool byDrag, bool notify = true);
    float Clamp(float value) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);

    float value_ = 0;
};

}  // namespace engine
