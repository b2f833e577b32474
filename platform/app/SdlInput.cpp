/*
 * Gathers SDL events between frames and folds them into one engine input state per frame.
 * HandleEvent records key changes in shared held and pressed tables and turns the mouse and
 * fingers into numbered pointers, each sent both to the on-screen joystick and to the interface's
 * handlers. Update then copies the tables out, polls the open controllers and merges keys, sticks
 * and joystick into two axes, so a frame's events must be handled before Update. Touches take a
 * side path: a watch stores each one as it is queued, and FingerPoint pairs it with the event
 * taken off the queue later.
 */
#include "platform/app/SdlInput.h"

#include "engine/render/WorldDrawList.h"

#include <algorithm>
#include <cmath>

namespace platform {

using engine::Key;
using engine::Vector2;

namespace {

// Key values index held_, pressed_ and the engine state's arrays alike, which have room only for
// values from 0 to below Key::Count.
constexpr int Index(Key k) {
    return static_cast<int>(k);
}
// Must differ from kMousePointer (-1) and from touch numbers, which start at 0.
constexpr int kNoPointer = -2;

} // namespace

SdlInput::SdlInput(PointerHandlers handlers) : handlers_(std::move(handlers)) {}

SdlInput::~SdlInput() {
    // SDL holds a raw pointer to this object for the watch, so it has to be withdrawn before the
    // object goes.
    if (watching_) SDL_DelEventWatch(&SdlInput::WatchTouch, this);
    for (SDL_GameController* c : controllers_)
        SDL_GameControllerClose(c);
}

void SdlInput::WatchTouchesBeyondCanvas() {
    // A second registration would store each touch twice, and the destructor withdraws the watch
    // on the strength of this one flag.
    if (watching_) return;
    SDL_AddEventWatch(&SdlInput::WatchTouch, this);
    watching_ = true;
}

// SDL calls this while an event is being added, before HandleEvent sees it. The return value of an
// event watch is ignored, so 1 filters nothing.
int SdlInput::WatchTouch(void* self, SDL_Event* e) {
    if (e->type != SDL_FINGERDOWN && e->type != SDL_FINGERMOTION && e->type != SDL_FINGERUP) return 1;
    auto& raw = static_cast<SdlInput*>(self)->rawTouches_;
    if (raw.size() >= 256) raw.pop_front(); // events nobody took (the queue overflowed)
    raw.push_back({e->type, e->tfinger.fingerId, e->tfinger.x, e->tfinger.y});
    return 1;
}

// Starts from the plain canvas point and replaces it only when SDL pinned the touch to an edge and
// its raw record, the renderer and a window size are all at hand.
Vector2 SdlInput::FingerPoint(const SDL_TouchFingerEvent& finger) {
    Vector2 at(finger.x * engine::kViewPixelWidth, finger.y * engine::kViewPixelHeight);
    std::optional<RawTouch> raw;
    // Records ahead of the match belong to events that never got here, such as ones dropped from
    // the queue, and are discarded to get back in step. With no match the store ends up empty and
    // the plain point is used.
    while (!rawTouches_.empty() && !raw) {
        if (rawTouches_.front().type == finger.type && rawTouches_.front().finger == finger.fingerId)
            raw = rawTouches_.front();
        rawTouches_.pop_front();
    }
    // An exact 0 or 1 on either axis marks a touch that may lie in a bar; other touches are
    // already right.
    auto pinned = [](float v) { return v <= 0.0f || v >= 1.0f; };
    SDL_Window* window = renderer_ ? SDL_RenderGetWindow(renderer_) : nullptr;
    int w = 0, h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
    if (!raw || w <= 0 || h <= 0 || !(pinned(finger.x) || pinned(finger.y))) return at;
    float x = 0, y = 0;
    // For example, in a 1920 x 1080 window the 1080 x 1920 canvas is about 607 wide with bars of
    // about 656. A raw x of 0.1 is window pixel 192, which maps to about -825 on the canvas
    // instead of 0.
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(std::lround(raw->x * w)),
                              static_cast<int>(std::lround(raw->y * h)), &x, &y);
    return {x, y};
}

// Scancodes name physical positions, so the W, A, S and D places stay put on other keyboard
// layouts. Both Enter keys and both Shift keys share one engine key; HandleEvent ignores keys that
// give nothing.
std::optional<Key> SdlInput::KeyOf(SDL_Scancode code) {
    switch (code) {
    case SDL_SCANCODE_A:
        return Key::A;
    case SDL_SCANCODE_D:
        return Key::D;
    case SDL_SCANCODE_S:
        return Key::S;
    case SDL_SCANCODE_W:
        return Key::W;
    case SDL_SCANCODE_F:
        return Key::F;
    case SDL_SCANCODE_G:
        return Key::G;
    case SDL_SCANCODE_P:
        return Key::P;
    case SDL_SCANCODE_ESCAPE:
        return Key::Escape;
    case SDL_SCANCODE_SPACE:
        return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
        return Key::Return;
    case SDL_SCANCODE_UP:
        return Key::Up;
    case SDL_SCANCODE_DOWN:
        return Key::Down;
    case SDL_SCANCODE_LEFT:
        return Key::Left;
    case SDL_SCANCODE_RIGHT:
        return Key::Right;
    case SDL_SCANCODE_F11:
        return Key::F11;
    case SDL_SCANCODE_R:
        return Key::R;
    case SDL_SCANCODE_TAB:
        return Key::Tab;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
        return Key::Shift;
    default:
        return std::nullopt;
    }
}

// The D-pad gives presses here and also steers, since Update polls it separately for the axes.
std::optional<Key> SdlInput::PadKeyOf(uint8_t button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_START:
        return Key::Escape;
    case SDL_CONTROLLER_BUTTON_A:
        return Key::PadA;
    case SDL_CONTROLLER_BUTTON_B:
        return Key::PadB;
    case SDL_CONTROLLER_BUTTON_X:
        return Key::PadX;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
        return Key::PadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
        return Key::PadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
        return Key::PadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
        return Key::PadRight;
    default:
        return std::nullopt;
    }
}

float SdlInput::KeyAxis(bool negative, bool positive) {
    return static_cast<float>(positive) - static_cast<float>(negative);
}

float SdlInput::MergeAxis(std::initializer_list<float> values) {
    float best = 0;
    // The comparison is strict, so on a tie the earlier value wins: {0, -0.7, 0.3} gives -0.7, and
    // {-1, 1} gives -1.
    for (float v : values)
        if (std::fabs(v) > std::fabs(best)) best = v;
    return std::clamp(best, -1.0f, 1.0f);
}

Vector2 SdlInput::StickValue(int16_t rawX, int16_t rawY) {
    // SDL's stick y grows downwards.
    Vector2 v{std::max(rawX / 32767.0f, -1.0f), -std::max(rawY / 32767.0f, -1.0f)};
    // The dead zone is measured on the length, not per axis, so the direction is kept. A push of
    // 0.6 along x becomes (0.6 - 0.2) / 0.8 = 0.5, and a full diagonal of (1, 1), length 1.41, is
    // cut to about (0.71, 0.71). The early return also keeps the division below away from zero.
    float length = v.Magnitude();
    if (length <= kStickDeadZone) return {};
    float scaled = std::min((length - kStickDeadZone) / (1 - kStickDeadZone), 1.0f);
    return v * (scaled / length);
}

Vector2 SdlInput::WheelNotches(const SDL_MouseWheelEvent& wheel) {
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    return {flip * static_cast<float>(wheel.x), flip * static_cast<float>(wheel.y)};
}

std::optional<Vector2> SdlInput::CanvasPoint(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEMOTION:
        return Vector2(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return Vector2(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        return Vector2(e.tfinger.x * engine::kViewPixelWidth, e.tfinger.y * engine::kViewPixelHeight);
    default:
        return std::nullopt;
    }
}

void SdlInput::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (auto k = KeyOf(e.key.keysym.scancode)) {
            bool down = e.type == SDL_KEYDOWN;
            // Auto-repeat keeps the key held but is no new press. A tap that goes down and up
            // between two Updates still counts, because the release clears only held_.
            if (down && !e.key.repeat) pressed_[Index(*k)] = true;
            held_[Index(*k)] = down;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; SDL's mouse copies of them would double every tap.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        // mouseDown_ pairs each up with a down, so a button released after ReleaseAll sends
        // nothing.
        if (e.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
            mouseDown_ = true;
            mouseAt_ = *CanvasPoint(e);
            PointerDown(kMousePointer, mouseAt_);
        } else if (e.type == SDL_MOUSEBUTTONUP && mouseDown_) {
            mouseDown_ = false;
            mouseAt_ = *CanvasPoint(e);
            PointerUp(kMousePointer, mouseAt_);
        }
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        mouseAt_ = *CanvasPoint(e);
        PointerMove(kMousePointer, mouseAt_);
        break;
    case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID || !handlers_.scroll) break;
        // The turn is reported at the last point a mouse motion or left button event gave.
        handlers_.scroll(kMousePointer, mouseAt_, WheelNotches(e.wheel));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break; // touches made up from the mouse
        // Runs before the pointer check so that a finger ReleaseAll has forgotten still uses up
        // its stored raw touch.
        Vector2 at = FingerPoint(e.tfinger);
        int pointer = PointerOfFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (pointer == kNoPointer) break;
        if (e.type == SDL_FINGERDOWN) {
            PointerDown(pointer, at);
        } else if (e.type == SDL_FINGERMOTION) {
            PointerMove(pointer, at);
        } else {
            PointerUp(pointer, at);
            // Frees the number for the next finger, once the handlers have been told of the
            // release.
            std::erase_if(fingers_, [&](const Finger& f) { return f.pointer == pointer; });
        }
        for (Finger& f : fingers_)
            if (f.pointer == pointer) f.at = at;
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // For an added device, which is a device index; for a removed one it is an instance id,
        // hence the different lookup below.
        if (SDL_IsGameController(e.cdevice.which)) {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (c && std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end())
                controllers_.push_back(c);
        }
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(controllers_, [&](SDL_GameController* c) {
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) != e.cdevice.which) return false;
            SDL_GameControllerClose(c);
            return true;
        });
        break;
    case SDL_CONTROLLERBUTTONDOWN:
        if (auto k = PadKeyOf(e.cbutton.button)) pressed_[Index(*k)] = true;
        break;
    default:
        break;
    }
}

int SdlInput::PointerOfFinger(SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_)
        if (f.finger == finger) return f.pointer;
    if (!create) return kNoPointer;
    // Takes the lowest free number: with 0 and 1 down, lifting 0 makes the next finger 0 again
    // while the other stays 1.
    int pointer = 0;
    while (
        std::any_of(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.pointer == pointer; }))
        ++pointer;
    fingers_.push_back({finger, pointer, {}});
    return pointer;
}

void SdlInput::PointerDown(int pointer, Vector2 at) {
    // A drag that starts on a button or panel belongs to the interface, not to the joystick.
    bool overUi = handlers_.isOverUi && handlers_.isOverUi(at);
    if (!overUi) joystick_.Begin(pointer, at);
    // The interface hears of the press whether or not the joystick took it.
    if (handlers_.down) handlers_.down(pointer, at);
}

void SdlInput::PointerMove(int pointer, Vector2 at) {
    joystick_.Move(pointer, at);
    if (handlers_.move) handlers_.move(pointer, at);
}

void SdlInput::PointerUp(int pointer, Vector2 at) {
    joystick_.End(pointer);
    if (handlers_.up) handlers_.up(pointer, at);
}

void SdlInput::ReleaseAll() {
    std::fill(std::begin(held_), std::end(held_), false);
    // Drops presses not yet passed on too, so a Press meant for the coming frame has to come after
    // this call.
    std::fill(std::begin(pressed_), std::end(pressed_), false);
    mouseDown_ = false;
    fingers_.clear();
    joystick_.Cancel();
    if (handlers_.reset) handlers_.reset();
}

void SdlInput::Update(engine::InputState& state) {
    for (int i = 0; i < Index(Key::Count); ++i) {
        state.held[i] = held_[i];
        // Adds to presses already in the state rather than overwriting them; clearing those is
        // left to the caller. Clearing pressed_ makes each press count for one Update.
        state.pressed[i] = state.pressed[i] || pressed_[i];
        pressed_[i] = false;
    }
    Vector2 stick;
    for (SDL_GameController* c : controllers_) {
        Vector2 v = StickValue(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                               SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
        Vector2 pad{KeyAxis(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                            SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)),
                    KeyAxis(SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_DOWN),
                            SDL_GameControllerGetButton(c, SDL_CONTROLLER_BUTTON_DPAD_UP))};
        // The longer of D-pad and stick wins whole, then the longest among the controllers, so x
        // and y come from the same source.
        if (pad.Magnitude() > v.Magnitude()) v = pad;
        if (v.Magnitude() > stick.Magnitude()) stick = v;
    }
    Vector2 touch = joystick_.Value();
    // Each axis is merged on its own, so A held with a stick pushed straight up steers left and up
    // together.
    state.horizontal = MergeAxis({KeyAxis(held_[Index(Key::A)] || held_[Index(Key::Left)],
                                          held_[Index(Key::D)] || held_[Index(Key::Right)]),
                                  stick.x, touch.x});
    state.vertical = MergeAxis({KeyAxis(held_[Index(Key::S)] || held_[Index(Key::Down)],
                                        held_[Index(Key::W)] || held_[Index(Key::Up)]),
                                stick.y, touch.y});
    state.joystickActive = joystick_.Active();
    state.joystickValue = touch;
    Vector2 c = joystick_.Center();
    // A center 1500 down a canvas 1920 high becomes 420 up from the bottom.
    state.joystickCenter = {c.x, engine::kViewPixelHeight - c.y}; // the engine's screen points are y up
}

} // namespace platform
