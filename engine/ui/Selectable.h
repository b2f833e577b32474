#pragma once
// The shared part of buttons and switches: interactable, and a colour tint of the target graphic
// that follows the pointer (normal, highlighted while over, pressed while held, disabled).

#include "engine/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    void VisitFields(FieldVisitor& v);
};

enum class Transition { None, ColorTint }; // 0, 1

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic; // null: the graphic on the same object
    Transition transition = Transition::ColorTint;
    ColorBlock colors;

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEventData& eventData) override;
    void OnPointerExit(const PointerEventData& eventData) override;
    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

    // Interactable itself and not inside a locked CanvasGroup.
    bool IsInteractable() const { return interactable && groupsAllowInteraction_; }
    bool IsPointerInside() const { return pointerInside_; }
    bool IsPointerDown() const { return pointerDown_; }
    Graphic* TargetGraphic() const;
    // Called by the UI system every layout pass with the state of the groups above.
    void SetGroupsAllowInteraction(bool allow);
    void UpdateTint();

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    Selectable& operator=(const Selectable& other);

private:
    bool groupsAllowInteraction_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

} // namespace engine::ui
