#pragma once
// A value between minValue and maxValue shown by a fill rectangle whose anchors follow the
// normalised value. The game mostly uses sliders as bars and cooldown masks, so they take no input
// unless made interactable.

#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom }; // 0 to 3

class Slider : public ComponentT<Slider>,
               public IPointerDownHandler,
               public IDragHandler,
               public IPointerEventFilter {
public:
    GAME_COMPONENT(Slider)

    Ref<RectTransform> fillRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    bool interactable = false;
    UiEvent<float> onValueChanged;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    bool ReceivesPointerEvents() const override { return interactable; }

    // Setters keep value inside the range (and whole when asked), then redraw the fill.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetMinValue(float v);
    void SetMaxValue(float v);
    // 0 to 1; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float n);
    // Moves the fill's anchors to the value; the UI system also calls it every layout pass, so
    // values written straight into the fields show too.
    void UpdateVisuals();

private:
    float ClampValue(float v) const;
    void SetFromPointer(Vector2 canvasPoint);
};

} // namespace engine::ui
