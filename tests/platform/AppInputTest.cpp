#include "platform/app/FrameClock.h"
#include "platform/app/OnScreenJoystick.h"
#include "platform/app/SdlInput.h"
#include "platform/app/WindowPrefs.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector2;
using platform::OnScreenJoystick;
using platform::SdlInput;

namespace {

SDL_Event KeyEvent(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// `which` names the mouse the event came from. SDL_TOUCH_MOUSEID there marks a mouse event that
// SDL made out of a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

} // namespace

TEST(AppJoystick, ValueIsOffsetOverRadiusWithDeadZoneAndClamp) {
    const float r = OnScreenJoystick::kRadius;
    struct Case {
        Vector2 drag; // from the centre, canvas pixels, y down
        Vector2 value;
    };
    // In the last row the drag is 5 * r long, so it is scaled by 1/5 to (-0.6, 0.8), and flipping
    // y gives (-0.6, -0.8).
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{0.15f * r, 0}, {0, 0}},              // on the dead zone's edge still reads as rest
        {{0.16f * r, 0}, {0.16f, 0}},          // just past it: the raw value, not rescaled
        {{0.3f * r, -0.4f * r}, {0.3f, 0.4f}}, // dragging up is positive
        {{3 * r, 0}, {1, 0}},                  // clamped to the rim
        {{-3 * r, 4 * r}, {-0.6f, -0.8f}},     // clamped along the drag's direction
    };
    for (const Case& c : cases) {
        OnScreenJoystick j;
        // The centre is wherever the pointer went down, so the value depends on the offset from
        // there and not on the place on the canvas.
        j.Begin(1, {500, 900});
        j.Move(1, Vector2{500, 900} + c.drag);
        EXPECT_NEAR(j.Value().x, c.value.x, 1e-4f) << c.drag.x << "," << c.drag.y;
        EXPECT_NEAR(j.Value().y, c.value.y, 1e-4f) << c.drag.x << "," << c.drag.y;
        // The drawn knob obeys the same clamp as the value. The small slack is for float rounding.
        EXPECT_LE((j.Knob() - j.Center()).Magnitude(), r + 1e-3f);
    }
}

TEST(AppJoystick, OnlyTheStartingPointerDrivesIt) {
    OnScreenJoystick j;
    j.Begin(1, {100, 100});
    j.Begin(2, {800, 800}); // a second finger does not move the joystick
    // Pointer 1 still holds the joystick, so a move or an end from pointer 2 has to leave the
    // centre, the value and the active state alone.
    j.Move(2, {800, 0});
    EXPECT_EQ(j.Center(), Vector2(100, 100));
    EXPECT_EQ(j.Value(), Vector2());
    j.End(2);
    EXPECT_TRUE(j.Active());
    j.End(1);
    EXPECT_FALSE(j.Active());
    EXPECT_EQ(j.Value(), Vector2());
}

TEST(AppInput, KeysMakeAxesAndOppositesCancel) {
    EXPECT_EQ(SdlInput::KeyAxis(false, false), 0);
    EXPECT_EQ(SdlInput::KeyAxis(true, false), -1);
    EXPECT_EQ(SdlInput::KeyAxis(false, true), 1);
    EXPECT_EQ(SdlInput::KeyAxis(true, true), 0);

    SdlInput input;
    engine::InputState state;
    for (SDL_Scancode c : {SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_W})
        input.HandleEvent(KeyEvent(c, true));
    input.Update(state);
    EXPECT_EQ(state.horizontal, 0); // A against the right arrow
    EXPECT_EQ(state.vertical, 1);
    EXPECT_TRUE(state.pressed[static_cast<int>(engine::Key::W)]);

    // With the right arrow up, A is still held and the axis swings to -1. Letting go of one side
    // must not clear the other.
    input.HandleEvent(KeyEvent(SDL_SCANCODE_RIGHT, false));
    input.HandleEvent(KeyEvent(SDL_SCANCODE_W, true, /*repeat=*/true));
    // A fresh state shows that `held` comes from what SdlInput remembers and not from what the
    // last Update left in the caller's struct.
    engine::InputState next;
    input.Update(next);
    EXPECT_EQ(next.horizontal, -1);
    EXPECT_FALSE(next.pressed[static_cast<int>(engine::Key::W)]); // a key repeat is not a new press
    EXPECT_TRUE(next.held[static_cast<int>(engine::Key::W)]);

    // No key-up events arrive for A and W here, yet both axes have to drop back to 0. `next` still
    // holds -1 from before, so Update must overwrite it.
    input.ReleaseAll();
    input.Update(next);
    EXPECT_EQ(next.horizontal, 0);
    EXPECT_EQ(next.vertical, 0);
}

TEST(AppInput, StickHasDeadZoneAndYUp) {
    // 3000 of 32768 is about 0.09 on each axis, which has to read as rest.
    EXPECT_EQ(SdlInput::StickValue(3000, -3000), Vector2());
    // SDL reports a stick pushed up as negative y, so the sign is flipped. The negative end
    // reaches 32768 and the positive end 32767, hence the tolerance.
    Vector2 up = SdlInput::StickValue(0, -32768);
    EXPECT_NEAR(up.y, 1, 1e-4f);
    EXPECT_NEAR(up.x, 0, 1e-4f);
    Vector2 corner = SdlInput::StickValue(32767, 32767); // square gates never exceed length 1
    EXPECT_NEAR(corner.Magnitude(), 1, 1e-4f);
    EXPECT_LT(corner.y, 0);
    // 16384 is half of full travel. What lies beyond the dead zone is stretched over 0 to 1, so
    // the value grows from 0 at its edge, unlike the on-screen joystick, which keeps the raw
    // value.
    EXPECT_NEAR(SdlInput::StickValue(16384, 0).x,
                (0.5f - SdlInput::kStickDeadZone) / (1 - SdlInput::kStickDeadZone), 1e-3f);
    // The sources are not added up, which would give 0.7 and -0.3 here. One of them wins and keeps
    // its sign.
    EXPECT_EQ(SdlInput::MergeAxis({1, -0.5f, 0.2f}), 1);
    EXPECT_EQ(SdlInput::MergeAxis({0, -0.5f, 0.2f}), -0.5f);
}

TEST(AppInput, DragStartsTheJoystickUnlessOverTheInterface) {
    // Declared before `input`, so the list outlives the handlers that refer to it.
    std::vector<std::string> seen;
    platform::PointerHandlers handlers;
    handlers.isOverUi = [](Vector2 at) { return at.y > 1700; }; // a button bar at the bottom
    handlers.down = [&](int id, Vector2) { seen.push_back("down" + std::to_string(id)); };
    handlers.up = [&](int id, Vector2) { seen.push_back("up" + std::to_string(id)); };
    handlers.reset = [&] { seen.push_back("reset"); };
    SdlInput input(handlers);
    engine::InputState state;

    input.HandleEvent(MouseButton(true, 540, 1800));
    // Where the press began decides what the drag is. This one began at y 1800, over the bar, so
    // moving it does not start the joystick.
    input.HandleEvent(MouseMotion(900, 1800));
    input.Update(state);
    EXPECT_FALSE(state.joystickActive);
    EXPECT_EQ(state.horizontal, 0);
    input.HandleEvent(MouseButton(false, 900, 1800));

    input.HandleEvent(MouseButton(true, 540, 960));
    // If this copy were taken as a press of its own, a further "down" would show up in `seen`.
    input.HandleEvent(MouseButton(true, 540, 960, SDL_TOUCH_MOUSEID)); // SDL's copy of a touch
    // The drag goes 300 pixels up from the centre, far enough to reach the rim and read as 1.
    input.HandleEvent(MouseMotion(540, 660));
    input.Update(state);
    EXPECT_TRUE(state.joystickActive);
    EXPECT_NEAR(state.vertical, 1, 1e-4f);
    EXPECT_NEAR(state.joystickCenter.y, 1920 - 960, 1e-4f); // the engine's screen points are y up
    // The mouse has pointer id -1, so "down-1" is "down" followed by that id. The handlers hear of
    // presses on the interface and of those that start the joystick alike.
    EXPECT_EQ(seen, (std::vector<std::string>{"down-1", "up-1", "down-1"}));

    input.ReleaseAll(); // losing focus lets go of the drag without a click
    input.Update(state);
    EXPECT_FALSE(state.joystickActive);
    EXPECT_EQ(seen.back(), "reset");
}

// SDL's renderer maps pointer events into the letterboxed logical canvas before we see them; the
// input must take them as canvas points as they are and not map them a second time.
TEST(AppInput, PointerEventsLandOnTheLetterboxedCanvas) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, 1080, 1920);

    struct Case {
        int windowW, windowH;
        int mouseX, mouseY;
        float fingerX, fingerY; // 0..1 of the window
        Vector2 mouseCanvas, fingerCanvas;
    };
    // In the second and third rows the scale is 960 / 1920 = 0.5, so the canvas is 540 wide and
    // leaves bars of 230. A finger at 0.3 is at 300 pixels, and (300 - 230) / 0.5 = 140. In the
    // last row the scale is 1 and the bars are (3840 - 1920) / 2 = 960 high, so mouse y 960 is the
    // canvas top.
    const Case cases[] = {
        {540, 960, 270, 480, 0.25f, 0.75f, {540, 960}, {270, 1440}}, // exact fit, half scale
        {1000, 960, 230, 0, 0.5f, 0.5f, {0, 0}, {540, 960}},         // bars left and right
        {1000, 960, 500, 480, 0.3f, 0.5f, {540, 960}, {140, 960}},
        {1080, 3840, 540, 960, 0.5f, 0.5f, {540, 0}, {540, 960}}, // bars above and below
    };
    for (const Case& c : cases) {
        SDL_SetWindowSize(window, c.windowW, c.windowH);
        SDL_RenderPresent(renderer);
        SDL_PumpEvents();
        // Drops what the resize has queued, so that the loop below starts from the two events
        // pushed here.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // Make the renderer take in the new window size, as a resize event does in the game.
        SDL_RenderSetLogicalSize(renderer, 1080, 1920);

        SDL_Event m{};
        m.type = SDL_MOUSEBUTTONDOWN;
        // The renderer maps a mouse event when its window id is that of the renderer's own window,
        // so the id has to be filled in.
        m.button.windowID = SDL_GetWindowID(window);
        m.button.x = c.mouseX;
        m.button.y = c.mouseY;
        SDL_Event f{};
        f.type = SDL_FINGERDOWN;
        f.tfinger.windowID = SDL_GetWindowID(window);
        f.tfinger.x = c.fingerX;
        f.tfinger.y = c.fingerY;
        // SDL_PushEvent runs the event watchers, and the renderer does its mapping in one of them.
        // Pushed events therefore get the same treatment as real ones.
        SDL_PushEvent(&m);
        SDL_PushEvent(&f);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            auto at = SdlInput::CanvasPoint(e);
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                // At half scale one window pixel covers two canvas pixels, so whole-pixel rounding
                // can be off by that much.
                EXPECT_NEAR(at->x, c.mouseCanvas.x, 2) << c.windowW << "x" << c.windowH;
                EXPECT_NEAR(at->y, c.mouseCanvas.y, 2) << c.windowW << "x" << c.windowH;
            } else if (e.type == SDL_FINGERDOWN) {
                EXPECT_NEAR(at->x, c.fingerCanvas.x, 2) << c.windowW << "x" << c.windowH;
                EXPECT_NEAR(at->y, c.fingerCanvas.y, 2) << c.windowW << "x" << c.windowH;
            }
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Held sideways, the upright canvas leaves bars left and right; a drag there steers as anywhere.
TEST(AppInput, ADragInTheBarsBesideTheCanvasSteers) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 1688, 780, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        SdlInput input;
        input.WatchTouchesBeyondCanvas(); // before the renderer, as the app does
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_RenderSetLogicalSize(renderer, 1080, 1920);
        input.SetRenderer(renderer);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        // The canvas shows 439 pixels wide in the middle: the left bar is 0..0.37 of the window.
        const float path[][2] = {{0.05f, 0.5f}, {0.12f, 0.5f}, {0.2f, 0.5f}};
        for (size_t i = 0; i < std::size(path); ++i) {
            SDL_Event f{};
            f.type = i == 0 ? SDL_FINGERDOWN : SDL_FINGERMOTION;
            f.tfinger.touchId = 1;
            f.tfinger.fingerId = 7;
            f.tfinger.windowID = SDL_GetWindowID(window);
            f.tfinger.x = path[i][0];
            f.tfinger.y = path[i][1];
            SDL_PushEvent(&f);
        }
        SDL_Event e;
        while (SDL_PollEvent(&e))
            input.HandleEvent(e);
        engine::InputState state;
        input.Update(state);
        EXPECT_TRUE(state.joystickActive);
        EXPECT_LT(state.joystickCenter.x, 0); // where the finger went down: beyond the canvas's left edge
        EXPECT_GT(state.horizontal, 0.5f);    // and the drag to the right steers right
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(AppFrameClock, HoldsWhileAwayAndResumesWithoutCatchingUp) {
    // The arguments are leave to run unfocused, focused, and minimised. The first one overrides
    // the other two.
    EXPECT_FALSE(platform::FrameClock::ShouldHold(false, true, false));
    EXPECT_TRUE(platform::FrameClock::ShouldHold(false, false, false));
    EXPECT_TRUE(platform::FrameClock::ShouldHold(false, true, true));
    EXPECT_FALSE(platform::FrameClock::ShouldHold(true, false, true));

    platform::FrameClock clock(false);
    // There is no earlier time to measure from, so the first frame gets the nominal length.
    EXPECT_FLOAT_EQ(*clock.Frame(10.0), platform::FrameClock::kNominalFrame);
    EXPECT_NEAR(*clock.Frame(10.016), 0.016f, 1e-5f); // the real elapsed time
    clock.SetFocused(false);
    // A held frame gives no value at all, which the caller can tell from a frame of length zero.
    EXPECT_FALSE(clock.Frame(11.0).has_value());
    EXPECT_FALSE(clock.Frame(500.0).has_value());
    clock.SetFocused(true);
    // Back after minutes away: one ordinary frame, not the time spent away.
    EXPECT_FLOAT_EQ(*clock.Frame(600.0), platform::FrameClock::kNominalFrame);
    EXPECT_NEAR(*clock.Frame(600.02), 0.02f, 1e-5f);

    platform::FrameClock unfocused(true);
    unfocused.SetFocused(false);
    unfocused.SetMinimised(true);
    EXPECT_TRUE(unfocused.Frame(1.0).has_value());
}

TEST(AppWindowPrefs, RoundTripsAndFallsBackOnBadText) {
    platform::WindowPrefs p;
    p.width = 700;
    p.height = 1200;
    p.fullscreen = true;
    platform::WindowPrefs back = platform::WindowPrefs::Parse(p.ToText());
    EXPECT_EQ(back.width, 700);
    EXPECT_EQ(back.height, 1200);
    EXPECT_TRUE(back.fullscreen);

    // Width and height stand or fall together: a lone height of 700, or a width of 16000 beside a
    // height that is text, gives the default for both.
    for (const char* bad :
         {"", "not json", "[1,2]", R"({"width":-5,"height":1e9})", R"({"width":"wide"})",
          R"({"width":0,"height":99999999999})", R"({"width":16000,"height":"tall"})", R"({"height":700})"}) {
        platform::WindowPrefs d = platform::WindowPrefs::Parse(bad);
        EXPECT_EQ(d.width, platform::WindowPrefs::kDefaultWidth) << bad;
        EXPECT_EQ(d.height, platform::WindowPrefs::kDefaultHeight) << bad;
        EXPECT_FALSE(d.fullscreen);
    }
}
