/*
 * Maps a number in a range to the anchors of a fill rectangle, and a pointer position back to the
 * number. Pointer input goes through SetFromPointer, SetNormalizedValue and SetValue, which
 * clamps, redraws and then notifies listeners if the value changed. Changing a limit takes the
 * last of these steps too.
 */
#include "engine/ui/Slider.h"

#include <cmath>

namespace engine::ui {

GAME_REGISTER_COMPONENT(Slider);

void Slider::VisitFields(FieldVisitor& v) {
    v.Field("fillRect", fillRect);
    v.Field("direction", direction);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", value);
    v.Field("interactable", interactable);
    v.Field("onValueChanged", onValueChanged.calls);
}

void Slider::OnEnable() {
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse: minValue 10 and maxValue 0 still clamp to 0..10.
    float lo = std::fmin(minValue, maxValue), hi = std::fmax(minValue, maxValue);
    v = Clamp(v, lo, hi);
    if (wholeNumbers) v = RoundHalfEven(v);
    return v;
}

void Slider::SetValueWithoutNotify(float v) {
    value = ClampValue(v);
    UpdateVisuals();
}

void Slider::SetValue(float v) {
    float before = value;
    SetValueWithoutNotify(v);
    // The stored value is compared, not the argument: at value 1 in a 0..1 range, SetValue(5)
    // clamps back to 1 and notifies nobody.
    if (value != before) onValueChanged.Invoke(value);
}

void Slider::SetMinValue(float v) {
    minValue = v;
    // Clamps the current value to the new range: value 2 with a new minimum of 5 becomes 5, and
    // listeners are told.
    SetValue(value);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    SetValue(value);
}

float Slider::NormalizedValue() const {
    // Avoids dividing by zero. A reversed range still works below: value 4 from 10 to 0 gives -6 /
    // -10 = 0.6.
    if (maxValue == minValue) return 0;
    return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * Clamp01(n));
}

void Slider::UpdateVisuals() {
    RectTransform* fill = fillRect.Get();
    if (!fill) return;
    float n = NormalizedValue();
    // Just the axis of the direction is written; the other axis keeps its anchors. At n = 0.3,
    // RightToLeft spans 0.7 to 1.
    switch (direction) {
    case SliderDirection::LeftToRight:
        fill->anchorMin.x = 0;
        fill->anchorMax.x = n;
        break;
    case SliderDirection::RightToLeft:
        fill->anchorMin.x = 1 - n;
        fill->anchorMax.x = 1;
        break;
    case SliderDirection::BottomToTop:
        fill->anchorMin.y = 0;
        fill->anchorMax.y = n;
        break;
    case SliderDirection::TopToBottom:
        fill->anchorMin.y = 1 - n;
        fill->anchorMax.y = 1;
        break;
    }
}

void Slider::SetFromPointer(Vector2 canvasPoint) {
    // The fill's parent is the track the value runs along.
    const RectTransform* fill = fillRect.Get();
    // Without a fill, or with a fill that has no parent, the slider's own rectangle is the track.
    const GameObject* trackObject =
        fill && fill->gameObject()->Parent() ? fill->gameObject()->Parent() : gameObject();
    UiRect track = RectTransform::PlacementOf(*trackObject).CanvasRect();
    float n = 0;
    switch (direction) {
    case SliderDirection::LeftToRight:
        n = track.width > 0 ? (canvasPoint.x - track.x) / track.width : 0;
        break;
    case SliderDirection::RightToLeft:
        n = track.width > 0 ? 1 - (canvasPoint.x - track.x) / track.width : 0;
        break;
    case SliderDirection::BottomToTop:
        // Canvas y grows downwards while this value grows upwards, hence the flip: a track at y
        // 100, 200 high, touched at 150 gives 1 - 0.25 = 0.75.
        n = track.height > 0 ? 1 - (canvasPoint.y - track.y) / track.height : 0;
        break;
    case SliderDirection::TopToBottom:
        n = track.height > 0 ? (canvasPoint.y - track.y) / track.height : 0;
        break;
    }
    // A drag beyond the track gives n outside 0..1, which is clamped in this call.
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(const PointerEventData& eventData) {
    if (interactable && IsActiveAndEnabled()) SetFromPointer(eventData.position);
}

void Slider::OnDrag(const PointerEventData& eventData) {
    if (interactable && IsActiveAndEnabled()) SetFromPointer(eventData.position);
}

} // namespace engine::ui
