#pragma once
// The base of list cells and buttons that react to the pointer, in both scenes: a press wobbles
// the cell and clicks, and a cell can carry a small "new" marker (the remind mark) near its upper
// right corner. The animations run on real time, so they play while the game is paused.
//
// A cell class derives from ContainerBase (with GAME_COMPONENT) and overrides OnPointerDown() with
// its action, calling ContainerBase::OnPointerDown() for the base reaction where its design says
// (most call it first). Presses arrive through the event system, so a mouse click, a tap, the
// keyboard focus (FocusScope) and the automatic chooser of headless runs all take the same road.
// A cell acts on its own panel: PanelOf<MyPanel>() finds the nearest one up the tree.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"

namespace game {

class ContainerBase : public engine::Component,
                      public engine::ui::IPointerEnterHandler,
                      public engine::ui::IPointerExitHandler,
                      public engine::ui::IPointerDownHandler {
public:
    static constexpr const char* kRemindMarkTemplate = "Prefab/UI/remindMark";

    engine::Ref<engine::ui::Image> remindMark; // created on the first ShowRemindMark()
    bool showRemindMark = false;               // set by cells that show the mark; cleared on hide

    void VisitFields(engine::FieldVisitor& v) override;

    void OnPointerEnter(const engine::ui::PointerEventData&) override { OnPointerEnter(); }
    void OnPointerExit(const engine::ui::PointerEventData&) override { OnPointerExit(); }
    void OnPointerDown(const engine::ui::PointerEventData&) override { OnPointerDown(); }
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // The base press reaction: hide the remind mark, wobble for 0.15 s, play "click1".
    virtual void OnPointerDown();

    // Shows the mark (cloned from its template on first need) near the upper right corner.
    void ShowRemindMark();
    // Destroys the mark, if any, and clears showRemindMark.
    void HideRemindMark();
    // Scale from 0 to 1 over 0.15 s on real time, without a wobble.
    void FadeIn();
    // Whether a press now would act (a choice cell is not choosable during its first half second);
    // the automatic chooser of headless runs waits for it. The press reaction plays either way.
    virtual bool AcceptsPress() const { return true; }

    // The nearest component P on this object or above it, e.g. the panel a cell belongs to.
    template <class P>
    P* PanelOf() const {
        for (engine::GameObject* g = gameObject(); g; g = g->Parent())
            if (P* p = g->GetComponent<P>()) return p;
        return nullptr;
    }

protected:
    ContainerBase() = default;
    ContainerBase(const ContainerBase& other)
        : engine::Component(other), engine::ui::IPointerEnterHandler(other),
          engine::ui::IPointerExitHandler(other), engine::ui::IPointerDownHandler(other),
          remindMark(other.remindMark), showRemindMark(other.showRemindMark) {}
    ContainerBase& operator=(const ContainerBase& other) {
        engine::Component::operator=(other);
        remindMark = other.remindMark;
        showRemindMark = other.showRemindMark;
        wobble_ = {};
        restRotation_ = 0;
        return *this;
    }

private:
    engine::TweenHandle wobble_;
    float restRotation_ = 0; // the turn a wobble returns to
};

} // namespace game
