/*
 * Plays frames back to back without a window, each from a recording or of a fixed length, then
 * optionally draws the final state to a PNG. Every played frame is followed by a layout of the
 * interface and the end of the input frame. A screenshot that fails makes the exit code 1.
 */
#include "platform/app/HeadlessApp.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/replay/FrameDriver.h"
#include "platform/app/UiFrame.h"
#include "platform/render/FrameRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

// `ownDriver_` must stay declared before `driver_`: members are initialised in that order, and the
// reference binds to what the pointer holds.
HeadlessApp::HeadlessApp(engine::World& world, engine::ContentStore& content, const CommandLine& options)
    : ownDriver_(std::make_unique<engine::FrameDriver>(world)), driver_(*ownDriver_), content_(content),
      options_(options) {}

int HeadlessApp::Run() {
    // With a count of 0 no frame is played, yet a requested screenshot is still written.
    for (uint64_t frame = 0; !options_.frames || frame < *options_.frames; ++frame) {
        if (driver_.GetWorld().QuitRequested()) break;
        if (driver_.Replaying()) {
            if (!driver_.StepReplay()) break;
        } else {
            driver_.LiveFrame(kFrameTime, false);
        }
        LayoutUi(driver_.GetWorld());
        engine::Input::EndFrame();
    }
    if (!options_.screenshot.empty() && !SaveScreenshot(options_.screenshot)) return 1;
    return 0;
}

bool HeadlessApp::SaveScreenshot(const std::string& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    bool ok = false;
    if (renderer) {
        {
            // The inner block destroys `frame` before the SDL renderer it draws with.
            FrameRenderer frame(renderer, content_);
            engine::ui::UiDrawList ui;
            LayoutUi(driver_.GetWorld());
            CollectUi(driver_.GetWorld(), ui);
            frame.Draw(driver_.GetWorld(), &ui);
            // Flushes drawing that SDL may have batched, so the surface is complete before it is
            // saved.
            SDL_RenderPresent(renderer);
        }
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_DestroyRenderer(renderer);
    }
    if (!ok) engine::LogError("cannot write the screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace platform
