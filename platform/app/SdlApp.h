#pragma once
// The windowed game: a resizable window showing the 1080 x 1920 canvas letterboxed, the frame loop
// paced to the display, input, sound, fullscreen, and the hold while the window is in the
// background.

#include "engine/Input.h"
#include "platform/app/CommandLine.h"
#include "platform/app/FrameClock.h"
#include "platform/app/SdlInput.h"
#include "platform/app/WindowPrefs.h"

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

namespace engine {
class ContentStore;
class FrameDriver;
class World;
} // namespace engine

namespace platform {

class FrameRenderer;
class MixerAudio;

class SdlApp {
public:
    // The driver plays every frame; its world is the one shown (a continued run swaps it).
    SdlApp(engine::FrameDriver& driver, engine::ContentStore& content, const CommandLine& options);
    // With a driver of its own over `world` (tests).
    SdlApp(engine::World& world, engine::ContentStore& content, const CommandLine& options);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window, the renderer and the sound device. False with SDL's reason when there is
    // no display; a missing sound device only makes the game silent.
    bool Open(std::string& error);
    engine::FrameDriver& Driver() { return driver_; }
    // Runs until the window closes, the game quits or the frame count is reached; the exit code.
    int Run();
    // While a recording is watched, Space pauses and 1, 2 and 4 set the speed; it ends with the
    // recording. A continued run's recording plays as fast as the machine goes, under a line
    // that `progressText(share played)` writes, then the player has the controls.
    std::function<std::string(float share)> progressText;
    // A watched recording (not a continued run): the player asks to leave it (Escape, Back, B, a
    // click or a touch), and it has played its last frame. onReplayEnd returning true keeps the
    // window open (the game went back to its title); without them the window closes at the end.
    std::function<void()> onReplayLeave;
    std::function<bool()> onReplayEnd;

private:
    // One turn of the frame loop: the events, then a frame unless held; false once it should end.
    bool Turn();
    // After the last frame: remembers the window and writes the screenshot asked for.
    int Finish();
    void HandleEvent(const SDL_Event& e, bool& quit);
    bool HandleReplayKey(const SDL_Event& e);
    PointerHandlers RecordingPointerHandlers();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void UpdateHold();
    void ToggleFullscreen();
    void DrawFrame();
    bool SaveScreenshot(const std::string& file);
    void Pace(uint64_t frameStart);
    double Now() const;
    // Nothing moves and nothing is held: the next change can only come from input.
    bool IsStill();

    engine::World& World() const;

    std::unique_ptr<engine::FrameDriver> ownDriver_;
    engine::FrameDriver& driver_;
    engine::ContentStore& content_;
    const CommandLine& options_;
    WindowPrefs prefs_;
    FrameClock clock_;
    SdlInput input_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FrameRenderer> frame_;
    std::unique_ptr<MixerAudio> audio_;
    engine::ui::UiDrawList ui_;
    bool sdlStarted_ = false;
    bool held_ = false;
    // Focus went away: one more frame runs, with Away pressed, before the game holds, so a fight
    // pauses under its panel and the window shows it while in the background.
    bool awayFrame_ = false;
    bool vsync_ = false;
    int fastFrames_ = 0;       // frames in a row that a claimed vsync did not wait for
    bool personActed_ = false; // a key, button or touch went down since the last ticked frame
    bool replayPaused_ = false;
    int replaySpeed_ = 1; // recorded frames played per shown frame
    uint64_t frames_ = 0;
    double lastDrawn_ = 0; // Now() at the last frame shown
};

} // namespace platform
