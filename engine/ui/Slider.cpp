// Slider value, pointer input and visuals.
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Core.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventCodec.h"

namespace engine {

// Keeps a number within two limits and shows it by moving the anchors of a fill and a handle.
// Values from code and from the pointer meet in Set, which clamps, ignores unchanged values,
// updates the visuals and then notifies listeners. SetFromPointer turns a screen position into a
// fraction of the travel area, and UpdateVisuals does the reverse, so both must treat direction
// alike.
float Slider::Clamp(float value) const {
    // The limits may be given in reverse, but std::clamp requires the lower one first.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero.
    if (maxValue == minValue) return 0;
    // Reversed limits work too: 7 between 10 and 0 gives -3 / -10 = 0.3. The clamp covers limits
    // changed after the value was stored.
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

// Fractions outside 0..1 are caught by the clamp in Set: 1.5 on a 0..10 slider asks for 15 and
// stores 10.
void Slider::set_normalizedValue(float value) {
    Set(minValue + (maxValue - minValue) * value, false);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false, false);
}

void Slider::Set(float value, bool byDrag, bool notify) {
    float clamped = Clamp(value);
    // Compared after clamping and rounding, so moving a whole-number slider from 3 to 3.4 raises
    // nothing. The value and visuals are updated before the event, so listeners read the new
    // state.
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify)
        onValueChanged.Invoke(byDrag,
                              Str(gameObject() ? gameObject()->name() : std::string("?"), ".onValueChanged"));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Written directly rather than through Set, so fitting the value to its limits on enable
    // raises no event, and the visuals are refreshed even if it did not change.
    value_ = Clamp(value_);
    UpdateVisuals();
}

// Only anchors along the slider's axis change. At t = 0.25 the fill spans 0..0.25 and the handle
// sits at 0.25; reversed, they become 0.75..1 and 0.75.
void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto setAxis = [axis](Vec2 v, float value) {
        if (axis == 0)
            v.x = value;
        else
            v.y = value;
        return v;
    };
    if (RectTransform* fill = fillRect.get()) {
        Vec2 low = setAxis(fill->anchorMin(), reversed ? 1 - t : 0);
        Vec2 high = setAxis(fill->anchorMax(), reversed ? 1 : t);
        fill->set_anchorMin(low);
        fill->set_anchorMax(high);
    }
    if (RectTransform* handle = handleRect.get()) {
        float at = reversed ? 1 - t : t;
        handle->set_anchorMin(setAxis(handle->anchorMin(), at));
        handle->set_anchorMax(setAxis(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The pointer's place along the slider's own rectangle (or the handle's travel area).
    RectTransform* area = handleRect && handleRect->parent()
                              ? dynamic_cast<RectTransform*>(handleRect->parent())
                          : fillRect && fillRect->parent() ? dynamic_cast<RectTransform*>(fillRect->parent())
                                                           : dynamic_cast<RectTransform*>(transform());
    if (!area) return;
    Canvas* canvas = nullptr;
    for (GameObject* o = gameObject(); o && !canvas; o = o->parent()) canvas = o->GetComponent<Canvas>();
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(
            area, data.position, canvas ? canvas->eventCamera() : nullptr, &local))
        return;
    Rect r = area->rect();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    // With r.x = -100 and a width of 200, a local x of -50 gives 0.25. An area without size gives
    // 0 instead of dividing by zero.
    float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0)
                       : (r.width > 0 ? (local.x - r.x) / r.width : 0);
    t = std::clamp(t, 0.0f, 1.0f);
    if (reversed) t = 1 - t;
    Set(minValue + (maxValue - minValue) * t, true);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Checked again because the base handler's early return does not stop this one. A press moves
    // the value at once, without waiting for a drag.
    if (data.button != 0 || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    // Tested on each event, so a slider switched off in mid-drag stops following.
    if (data.button != 0 || !IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Lets small movements adjust the value from the start of the drag.
    data.useDragThreshold = false;
}

// Writing value by name goes through set_value, so it is clamped to the limits held at that moment
// and reported as a change from code.
void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Property("value", &Slider::value, &Slider::set_value)
        .Field("onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine
