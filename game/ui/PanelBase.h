#pragma once
// The base of every pop-up panel of both scenes: it pops in whenever it becomes active (a quick
// scale from nothing with a wobble) and shrinks away when it is closed. Both animations run on
// real time, so they play while the game is paused, which is when the choice panels are open.
//
// A panel class derives from PanelBase (with GAME_COMPONENT) and fills itself in Start(), which
// runs once after the creating code has returned (the creator sets fields first) and after the
// pop-in has begun. It closes with FadeOut(). From the moment FadeOut() is called the panel takes
// no more presses (a second tap while it shrinks does nothing) and its FocusScope, if it has one,
// stops listening, so keyboard focus passes to whatever is below.
//
// A panel whose template has a child named "card" pops that card in and out, while its own
// backdrop (the dim layer over the screen) stays whole and upright the whole time.
//
// A panel with buttons or cells gives its template a FocusScope (engine/ui/FocusScope.h), so the
// arrow keys, Return and a controller reach them; a banner without presses does not.

#include "engine/Component.h"

namespace game {

class PanelBase : public engine::Component {
public:
    static constexpr float kFadeInSeconds = 0.15f;
    static constexpr float kFadeOutSeconds = 0.25f;

    void OnEnable() override;

    // Scale from 0 to 1 over 0.15 s with a decaying wobble of 10 degrees, on real time.
    void FadeIn();
    // Shrinks to nothing over 0.25 s on real time, then destroys the panel's object. Presses stop
    // at once. Calling it again, or on a panel already going away, does nothing.
    void FadeOut();
    // True from FadeOut() on.
    bool IsClosing() const { return closing_; }

protected:
    PanelBase() = default;
    PanelBase(const PanelBase& other) : engine::Component(other) {}
    PanelBase& operator=(const PanelBase& other) {
        engine::Component::operator=(other);
        closing_ = false;
        return *this;
    }

private:
    engine::Co DestroyAfterFadeIE();
    // What pops: the "card" child when there is one, else the panel itself.
    engine::GameObject* PopTarget();

    bool closing_ = false;
};

} // namespace game
