#include "platform/app/SdlApp.h"

#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "engine/render/WorldDrawList.h"
#include "engine/replay/FrameDriver.h"
#include "platform/app/QuietStderr.h"
#include "platform/app/UiFrame.h"
#include "platform/app/WebPage.h"
#include "platform/audio/MixerAudio.h"
#include "platform/render/FrameRenderer.h"

#include <SDL_image.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr int kCanvasWidth = static_cast<int>(engine::kViewPixelWidth);
constexpr int kCanvasHeight = static_cast<int>(engine::kViewPixelHeight);
// How often a paused, still game redraws without input (input redraws at once).
constexpr int kStillRedrawMs = 1000;

// Starts SDL's video on a real display. Without one SDL would quietly fall back to a driver that
// draws nowhere and the player would stare at nothing, so those count only when asked for by name
// (SDL_VIDEODRIVER). Each driver is probed first because only the probe says why it failed.
bool StartVideo(std::string& error) {
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && *asked) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        error = SDL_GetError();
        return false;
    }
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        std::string name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        bool found;
        {
            QuietStderr quiet;
            found = SDL_VideoInit(name.c_str()) == 0;
        }
        if (!found) {
            error += (error.empty() ? "" : "; ") + std::string(SDL_GetError());
            continue;
        }
        SDL_VideoQuit();
        SDL_SetHint(SDL_HINT_VIDEODRIVER, name.c_str());
        bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!ok) error = SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return ok;
    }
    if (error.empty()) error = "no video driver";
    return false;
}

} // namespace

SdlApp::SdlApp(engine::FrameDriver& driver, engine::ContentStore& content, const CommandLine& options)
    : driver_(driver), content_(content), options_(options), clock_(options.runUnfocused),
      input_(RecordingPointerHandlers()) {}

SdlApp::SdlApp(engine::World& world, engine::ContentStore& content, const CommandLine& options)
    : ownDriver_(std::make_unique<engine::FrameDriver>(world)), driver_(*ownDriver_), content_(content),
      options_(options), clock_(options.runUnfocused), input_(RecordingPointerHandlers()) {}

engine::World& SdlApp::World() const {
    return driver_.GetWorld();
}

PointerHandlers SdlApp::RecordingPointerHandlers() {
    // Every pointer event the interface gets is also written into the recording, if one runs.
    PointerHandlers ui = UiPointerHandlers();
    PointerHandlers h = ui;
    auto recorded = [this](engine::ReplayPointer::Kind kind, std::function<void(int, engine::Vector2)> send) {
        return [this, kind, send](int pointer, engine::Vector2 at) {
            driver_.Pointer(kind, pointer, at);
            send(pointer, at);
        };
    };
    h.down = recorded(engine::ReplayPointer::Down, ui.down);
    h.move = recorded(engine::ReplayPointer::Move, ui.move);
    h.up = recorded(engine::ReplayPointer::Up, ui.up);
    // A wheel turn moves a list under the pointer, and so what a later tap lands on.
    h.scroll = [this, send = ui.scroll](int pointer, engine::Vector2 at, engine::Vector2 notches) {
        driver_.Pointer(engine::ReplayPointer::Scroll, pointer, at, notches);
        if (send) send(pointer, at, notches);
    };
    return h;
}

SdlApp::~SdlApp() {
    engine::Audio::SetBackend(nullptr);
    audio_.reset();
    frame_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool SdlApp::Open(std::string& error) {
    sdlStarted_ = true;
    if (!StartVideo(error)) return false;
    input_.WatchTouchesBeyondCanvas(); // before the renderer's own watch pins touches to the canvas
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::LogNotice(std::string("no game controllers (") + SDL_GetError() + ")");

    // Read by the rule of every file beside the save: text that is not a JSON object is kept aside
    // and the backup (the size before) serves.
    if (engine::PrefStore* prefs = engine::PrefStore::Current()) {
        using Recovery = engine::PrefStore::Recovery;
        const Recovery found = prefs->Recover(WindowPrefs::kKey, WindowPrefs::Check);
        if (found.from == Recovery::From::Main || found.from == Recovery::From::Backup)
            prefs_ = WindowPrefs::Parse(found.text);
        // Said as the settings say it, so the player can find what was kept aside.
        if (found.Damaged() && !found.mainBlank)
            engine::LogError("the window's size is damaged (" + found.mainError + "; " +
                             Recovery::KeptText(found.mainAside) + "); " +
                             (found.from == Recovery::From::Backup ? "continuing from its backup"
                                                                   : "using the default size"));
    }
    int width = prefs_.width, height = prefs_.height;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // A window remembered from a bigger screen is shrunk to fit, keeping its shape.
        float fit =
            std::min({1.0f, static_cast<float>(usable.w) / width, static_cast<float>(usable.h) / height});
        width = std::max(WindowPrefs::kMinSize, static_cast<int>(width * fit));
        height = std::max(WindowPrefs::kMinSize, static_cast<int>(height * fit));
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (prefs_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow("Breath Road · 呼吸之路", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               width, height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(window_, WindowPrefs::kMinSize, WindowPrefs::kMinSize);

    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    input_.SetRenderer(renderer_);
    frame_ = std::make_unique<FrameRenderer>(renderer_, content_);

#ifdef __EMSCRIPTEN__
    // The save folder lives in the browser's storage: every change is stored there right away.
    if (engine::PrefStore* prefs = engine::PrefStore::Current())
        prefs->SetOnChange([] { EM_ASM(Module['storeSave']()); });
#endif

    std::string audioError;
    audio_ = MixerAudio::Open(content_, audioError);
    if (audio_)
        engine::Audio::SetBackend(audio_.get());
    else
        engine::LogNotice("audio: no sound device (" + audioError + "), playing silently");
    return true;
}

bool SdlApp::IsStill() {
    return !held_ && !driver_.Replaying() && !options_.frames && World().Still() && !engine::Input::AnyHeld();
}

double SdlApp::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int SdlApp::Run() {
    frames_ = 0; // a frame count counts from each start
    if (!options_.frames || *options_.frames > 0) {
#ifdef __EMSCRIPTEN__
        // The browser owns the loop: it calls back once per display frame and gets control back
        // between frames. This never returns; everything main() set up stays alive meanwhile.
        emscripten_set_main_loop_arg(
            [](void* app) {
                auto* self = static_cast<SdlApp*>(app);
                if (self->Turn()) return;
                emscripten_cancel_main_loop();
                self->Finish();
            },
            this, 0, true);
#else
        while (Turn()) {
        }
#endif
    }
    return Finish();
}

bool SdlApp::Turn() {
    [[maybe_unused]] const uint64_t frameStart = SDL_GetPerformanceCounter();
    bool quit = false;
    [[maybe_unused]] bool gotEvent = false; // the page skips a still turn without input
    SDL_Event e;
#ifndef __EMSCRIPTEN__
    // A held game sleeps on its events instead of spinning (a browser stops calling instead), and
    // so, between slow redraws, does a scene in which nothing moves (a paused game, a still title):
    // its next change can only come from input. A replay keeps its recorded pace, and a run of a
    // fixed number of frames (tests, screenshots) plays them without waiting.
    if ((held_ && SDL_WaitEventTimeout(&e, 100)) || (IsStill() && SDL_WaitEventTimeout(&e, kStillRedrawMs))) {
        HandleEvent(e, quit);
        gotEvent = true;
    }
#endif
    while (SDL_PollEvent(&e)) {
        HandleEvent(e, quit);
        gotEvent = true;
    }
    if (quit) return false;
#ifdef __EMSCRIPTEN__
    // A browser calls at every display frame and cannot be made to wait: a still scene skips the
    // turn instead (the canvas keeps its last picture) until input comes or a second has passed,
    // as the native loop waits on its events. On a phone that is battery.
    if (IsStill() && !gotEvent && Now() - lastDrawn_ < kStillRedrawMs / 1000.0) return true;
#endif

    std::optional<float> frameTime = clock_.Frame(Now());
    if (!frameTime) return true;
    if (driver_.Continuing()) {
        // A continued run catches up as fast as the machine goes, showing a frame now and then.
        const uint64_t until = frameStart + SDL_GetPerformanceFrequency() / 30;
        while (driver_.Continuing() && SDL_GetPerformanceCounter() < until)
            driver_.StepReplay();
        personActed_ = false;
    } else if (driver_.Replaying()) {
        // The recording's own frame times drive the world; the display only paces the showing.
        for (int i = 0; i < replaySpeed_ && !replayPaused_; ++i)
            if (!driver_.StepReplay()) {
                if (!onReplayEnd || !onReplayEnd()) quit = true;
                break;
            }
    } else {
        input_.Update(engine::Input::State());
        driver_.LiveFrame(*frameTime, personActed_);
        personActed_ = false;
    }
    ++frames_;
    TellPageScene(World().SceneName());
    DrawFrame();
    SDL_RenderPresent(renderer_);
    lastDrawn_ = Now();
    engine::Input::EndFrame();
    if (awayFrame_) {
        awayFrame_ = false;
        clock_.SetFocused(false);
        UpdateHold();
    }
    if (quit || (options_.frames && frames_ >= *options_.frames) || World().QuitRequested()) return false;
#ifndef __EMSCRIPTEN__
    Pace(frameStart); // a browser paces its callbacks to the display itself
#endif
    return true;
}

int SdlApp::Finish() {
    if (engine::PrefStore* prefs = engine::PrefStore::Current())
        prefs->SetString(WindowPrefs::kKey, prefs_.ToText());
    // The last frame is drawn again rather than read from a presented (undefined) back buffer.
    if (!options_.screenshot.empty()) {
        DrawFrame();
        if (!SaveScreenshot(options_.screenshot)) return 1;
    }
    return 0;
}

bool SdlApp::HandleReplayKey(const SDL_Event& e) {
    if (onReplayLeave) {
        const bool leave =
            (e.type == SDL_KEYDOWN && !e.key.repeat &&
             (e.key.keysym.scancode == SDL_SCANCODE_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK ||
              e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE)) ||
            (e.type == SDL_CONTROLLERBUTTONDOWN && (e.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
                                                    e.cbutton.button == SDL_CONTROLLER_BUTTON_BACK)) ||
            e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_FINGERDOWN;
        if (leave) {
            onReplayLeave();
            return true;
        }
    }
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    switch (e.key.keysym.scancode) {
    case SDL_SCANCODE_SPACE:
        replayPaused_ = !replayPaused_;
        return true;
    case SDL_SCANCODE_1:
        replaySpeed_ = 1;
        return true;
    case SDL_SCANCODE_2:
        replaySpeed_ = 2;
        return true;
    case SDL_SCANCODE_4:
        replaySpeed_ = 4;
        return true;
    default:
        return false;
    }
}

void SdlApp::HandleEvent(const SDL_Event& e, bool& quit) {
    switch (e.type) {
    case SDL_QUIT:
        quit = true;
        return;
    case SDL_WINDOWEVENT:
        HandleWindowEvent(e.window);
        return;
    case SDL_KEYDOWN: {
        bool altEnter = e.key.keysym.scancode == SDL_SCANCODE_RETURN && (e.key.keysym.mod & KMOD_ALT);
        if (!e.key.repeat && (altEnter || e.key.keysym.scancode == SDL_SCANCODE_F11)) ToggleFullscreen();
        if (altEnter) return; // Alt+Enter is not a Return press, nor is holding it
        break;
    }
    default:
        break;
    }
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_FINGERDOWN:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_MOUSEWHEEL: // scrolling a list is reading it
        personActed_ = true;
        break;
    default:
        break;
    }
    // While a recording plays, the player's own input only steers the viewer; a continued run
    // takes none until it has caught up.
    if (driver_.Replaying()) {
        if (!driver_.Continuing()) HandleReplayKey(e);
        return;
    }
    input_.HandleEvent(e);
}

void SdlApp::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        awayFrame_ = false;
        clock_.SetFocused(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        input_.ReleaseAll(); // keys let go while away would otherwise stay down
        if (options_.runUnfocused || driver_.Replaying()) {
            clock_.SetFocused(false);
        } else {
            input_.Press(engine::Key::Away);
            awayFrame_ = true;
        }
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        clock_.SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        clock_.SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (!(SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED))) {
            prefs_.width = std::clamp(e.data1, WindowPrefs::kMinSize, WindowPrefs::kMaxSize);
            prefs_.height = std::clamp(e.data2, WindowPrefs::kMinSize, WindowPrefs::kMaxSize);
        }
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        // A held game still repaints its last frame when the window is uncovered.
        if (held_) {
            DrawFrame();
            SDL_RenderPresent(renderer_);
        }
        break;
    default:
        break;
    }
    UpdateHold();
}

void SdlApp::UpdateHold() {
    if (clock_.Holding() == held_) return;
    held_ = clock_.Holding();
    engine::Audio::SetPaused(held_);
}

void SdlApp::ToggleFullscreen() {
    prefs_.fullscreen = !(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN);
    SDL_SetWindowFullscreen(window_, prefs_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Back in a window, the remembered windowed size is asked for again: without a window manager
    // nothing else restores it, and SDL reports the screen-sized window as windowed meanwhile.
    if (!prefs_.fullscreen) SDL_SetWindowSize(window_, prefs_.width, prefs_.height);
}

void SdlApp::DrawFrame() {
    LayoutUi(World());
    CollectUi(World(), ui_);
    input_.Joystick().AppendDrawItems(ui_);
    if (driver_.Continuing() && progressText) {
        // Over the catching-up run: a dark band with how far it has got.
        const float share =
            driver_.ReplayLength() ? static_cast<float>(driver_.ReplayPlayed()) / driver_.ReplayLength() : 1;
        engine::ui::UiDrawItem band;
        band.image.rect = {0, kCanvasHeight * 0.45f, static_cast<float>(kCanvasWidth), kCanvasHeight * 0.1f};
        band.image.color = engine::Color(0, 0, 0, 0.7f);
        ui_.push_back(band);
        engine::ui::UiDrawItem line;
        line.kind = engine::ui::UiDrawItem::Kind::Text;
        line.text.rect = band.image.rect;
        line.text.text = progressText(share);
        line.text.fontSize = 56;
        line.text.color = engine::Color(1, 1, 1, 1);
        ui_.push_back(std::move(line));
    }
    frame_->Draw(World(), &ui_);
}

bool SdlApp::SaveScreenshot(const std::string& file) {
    // With a logical size the read covers the letterboxed canvas only, in output pixels.
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    int w = std::clamp(static_cast<int>(std::floor(kCanvasWidth * scaleX)), 1, std::max(outW, 1));
    int h = std::clamp(static_cast<int>(std::floor(kCanvasHeight * scaleY)), 1, std::max(outH, 1));
    int pitch = std::max(outW, 1) * 4; // rows at the output's stride, whatever width SDL reads
    std::vector<Uint32> pixels(static_cast<size_t>(std::max(outW, 1)) * std::max(outH, 1));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), pitch) != 0) {
        engine::LogError("cannot read the frame back for " + file + ": " + SDL_GetError());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!ok) engine::LogError("cannot write the screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void SdlApp::Pace(uint64_t frameStart) {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto elapsed = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency; };
    SDL_DisplayMode mode;
    int refresh =
        SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
    double target = 1.0 / refresh;
    if (vsync_) {
        // Some drivers claim vsync and never wait; after a run of such frames, pace by sleeping.
        fastFrames_ = elapsed() < target / 2 ? fastFrames_ + 1 : 0;
        if (fastFrames_ < 30) return;
        vsync_ = false;
    }
    double left = target - elapsed();
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000));
    while (elapsed() < target) {
    }
}

} // namespace platform
