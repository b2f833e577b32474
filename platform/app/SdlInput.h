#pragma once
// Turns SDL events into the engine's input state: keys and a controller's left stick into the
// "Horizontal" and "Vertical" axes, key presses, and mouse or touch drags into the on-screen
// joystick and into pointer events for the interface.

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/ui/UiDrawList.h"
#include "platform/app/OnScreenJoystick.h"

#include <SDL.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace platform {

// Where pointer events go (the interface's event system). Positions are canvas pixels, top left,
// y down. Empty handlers are skipped.
struct PointerHandlers {
    std::function<bool(engine::Vector2)> isOverUi;
    std::function<void(int, engine::Vector2)> down;
    std::function<void(int, engine::Vector2)> move;
    std::function<void(int, engine::Vector2)> up;
    std::function<void()> reset; // forget every pointer without sending events
    std::function<void(int, engine::Vector2, engine::Vector2)> scroll; // pointer, at, wheel notches
};

class SdlInput {
public:
    static constexpr int kMousePointer = -1; // touches are numbered from 0
    static constexpr float kStickDeadZone = 0.2f;

    explicit SdlInput(PointerHandlers handlers = {});
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void HandleEvent(const SDL_Event& e);
    // Writes this frame's axes, held keys, presses since the last call and the joystick.
    void Update(engine::InputState& state);
    // Lets go of every key, pointer and the joystick, as when the window loses focus. No pointer
    // goes up: a press cut short by leaving the window must not click what lay under it.
    void ReleaseAll();
    // Presses a key for the coming frame without a key event (the window's Away).
    void Press(engine::Key k) { pressed_[static_cast<int>(k)] = true; }
    const OnScreenJoystick& Joystick() const { return joystick_; }
    // Touches in the bars beside (or above and below) the letterboxed canvas. SDL's renderer pins
    // every touch to the canvas's edge, so a drag in a bar would stop steering along that side. A
    // watch added before the renderer sees each touch as SDL got it, and a touch that arrives
    // pinned is taken from there instead, as a point beyond the canvas. Call once video is up and
    // before the renderer is made; then hand over the renderer, which maps window to canvas.
    void WatchTouchesBeyondCanvas();
    void SetRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    static std::optional<engine::Key> KeyOf(SDL_Scancode code);
    // A controller button (SDL_GameControllerButton) as the key it presses this frame.
    static std::optional<engine::Key> PadKeyOf(uint8_t button);
    // -1, 0 or 1; opposite keys cancel.
    static float KeyAxis(bool negative, bool positive);
    // The value of the source pushed furthest, so one device never dampens another.
    static float MergeAxis(std::initializer_list<float> values);
    // A stick's raw axes as -1..1 with y up: zero inside the dead zone, rescaled beyond it so the
    // value grows smoothly from 0, never longer than 1.
    static engine::Vector2 StickValue(int16_t rawX, int16_t rawY);
    // A wheel event's turn in notches, y > 0 away from the user, whatever the system's direction.
    static engine::Vector2 WheelNotches(const SDL_MouseWheelEvent& wheel);
    // The canvas point of a mouse or touch event. SDL's renderer has already mapped these into the
    // letterboxed logical canvas (mouse in canvas pixels, touch as 0..1 of the canvas).
    static std::optional<engine::Vector2> CanvasPoint(const SDL_Event& e);

private:
    struct Finger {
        SDL_FingerID finger;
        int pointer;
        engine::Vector2 at;
    };

    void PointerDown(int pointer, engine::Vector2 at);
    void PointerMove(int pointer, engine::Vector2 at);
    void PointerUp(int pointer, engine::Vector2 at);
    int PointerOfFinger(SDL_FingerID finger, bool create);
    // The canvas point of a touch event, beyond the canvas where SDL pinned it to the edge.
    engine::Vector2 FingerPoint(const SDL_TouchFingerEvent& finger);
    static int WatchTouch(void* self, SDL_Event* e);

    PointerHandlers handlers_;
    OnScreenJoystick joystick_;
    bool held_[static_cast<int>(engine::Key::Count)] = {};
    bool pressed_[static_cast<int>(engine::Key::Count)] = {};
    bool mouseDown_ = false;
    engine::Vector2 mouseAt_;
    std::vector<Finger> fingers_;
    struct RawTouch {
        Uint32 type;
        SDL_FingerID finger;
        float x, y; // 0..1 of the window, as SDL got it
    };
    // Touch events as the watch saw them, in the order they were queued; each event taken from
    // the queue takes its own from the front.
    std::deque<RawTouch> rawTouches_;
    bool watching_ = false;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_GameController*> controllers_;
};

} // namespace platform
