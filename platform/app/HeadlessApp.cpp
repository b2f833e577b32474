/*
 * Advances the world in a plain loop, where each pass is either one step of a replay or one tick
 * on the runner's fixed frame time. Layout and the end of the input frame follow both kinds, and
 * the screenshot shows the world as the last pass left it.
 */
#include "platform/app/HeadlessApp.h"

#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/replay/ReplaySession.h"
#include "platform/app/UiFrame.h"
#include "platform/render/FrameRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace platform {

int HeadlessApp::Run() {
    engine::HeadlessRunner runner(world_);
    for (uint64_t frame = 0; !options_.frames || frame < *options_.frames; ++frame) {
        if (world_.QuitRequested()) break;
        if (player_) {
            if (!player_->Step(world_)) break;
        } else {
            if (autoInput_) autoInput_(engine::Input::State(), false, runner.FrameTime());
            // Comes after the automatic input and before the tick, so the recording holds the
            // input this tick acts on.
            if (recorder_) recorder_->Frame(runner.FrameTime());
            runner.RunFrames(1);
        }
        LayoutUi(world_);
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
            // The inner block destroys the FrameRenderer before SDL_DestroyRenderer takes away the
            // renderer it was given.
            FrameRenderer frame(renderer, content_);
            engine::ui::UiDrawList ui;
            LayoutUi(world_);
            CollectUi(world_, ui);
            frame.Draw(world_, &ui);
            SDL_RenderPresent(renderer);
        }
        // Saved after the present, which flushes drawing that SDL may still have queued for the
        // surface.
        ok = IMG_SavePNG(surface, file.c_str()) == 0;
        SDL_DestroyRenderer(renderer);
    }
    if (!ok) engine::LogError("cannot write the screenshot " + file + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace platform
