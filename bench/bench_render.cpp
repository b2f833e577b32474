// Frame cost of the SDL renderer in a real window: 2,000 turned sprites with their 2,000 shadows and
// 200 world numbers that change every frame, through FrameRenderer, against a bare loop that hands
// the same 4,000 textured quads straight to SDL_RenderCopyExF, one call each: turned and filtered
// as the game draws them. FrameRenderer draws the same picture from its atlas page in a few
// batches (drawCalls) and leaves out the sprites that those above them cover wholly (hidden);
// the bare loop draws every quad and no text. Both time steady frames: the pictures are made and
// the driver has drawn a few frames before the clock starts. Run it under a display (xvfb-run on
// CI), pinned to one quiet core (taskset -c N) to compare the two.

#include "CountingAllocator.h"

#include "engine/ContentStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "platform/render/FrameRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace engine;

namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 200;
constexpr int kWarmFrames = 8;
const char* const kContent = GAME_SOURCE_DIR "/tests/fixtures/content";

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    Window() {
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window =
            SDL_CreateWindow("bench_render", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960, 0);
        if (window) renderer = SDL_CreateRenderer(window, -1, 0);
        if (renderer) {
            SDL_RenderSetLogicalSize(renderer, 1080, 1920);
            SDL_RendererInfo info;
            SDL_GetRendererInfo(renderer, &info);
            std::fprintf(stderr, "renderer: %s\n", info.name);
        }
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

struct Placement {
    float x, y, rotation;
};

std::vector<Placement> Places() {
    Random::Seed(7);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back({Random::Range(-2.6f, 2.6f), Random::Range(-4.8f, 4.8f), Random::Range(-20.0f, 20.0f)});
    return out;
}

void BM_FrameRenderer(benchmark::State& state) {
    Window w;
    if (!w.renderer) {
        state.SkipWithError("no window or renderer (run under a display)");
        return;
    }
    World world;
    ContentStore store{kContent};
    platform::FrameRenderer frame(w.renderer, store);
    world.CreateGameObject("camera")->AddComponent<Camera>();
    const char* kinds[] = {"Sprites/Test/red", "Sprites/Test/blue"};
    auto places = Places();
    for (int i = 0; i < kSprites; ++i) {
        GameObject* go = world.CreateGameObject("monster");
        go->SetLocalPosition({places[i].x, places[i].y, 0});
        go->SetLocalRotation(places[i].rotation);
        auto* body = go->AddComponent<SpriteRenderer>();
        body->sprite = kinds[i % 2];
        body->size = {0.5f, 0.5f};
        body->sortingOrder = 10;
        GameObject* shadow = world.CreateGameObject("shadow", go);
        shadow->SetLocalPosition({0, -0.25f, 0});
        auto* s = shadow->AddComponent<SpriteRenderer>();
        s->sprite = "Sprites/Test/dot";
        s->size = {0.4f, 0.2f};
        s->color = {0, 0, 0, 0.4f};
        s->sortingOrder = 0;
    }
    std::vector<TextMesh*> numbers;
    for (int i = 0; i < kTexts; ++i) {
        GameObject* go = world.CreateGameObject("number");
        go->SetLocalPosition({places[i].x, places[i].y + 0.4f, 0});
        auto* t = go->AddComponent<TextMesh>();
        t->fontSize = 0.35f;
        t->color = {1, 0.9f, 0.2f, 1};
        numbers.push_back(t);
    }
    char buf[16];
    int frameNo = 0;
    platform::FrameRenderer::Stats last;
    auto draw = [&] {
        ++frameNo;
        for (int i = 0; i < kTexts; ++i) {
            std::snprintf(buf, sizeof buf, "%d", (frameNo * 37 + i * 101) % 10000);
            numbers[i]->text.assign(buf);
        }
        frame.Draw(world, nullptr);
        SDL_RenderPresent(w.renderer);
    };
    // Frames before the clock starts, as the bare loop loads its pictures before its own: the first
    // frame rasterises the sprites and every digit into the atlas and sets the driver up, and Mesa's
    // software GL driver compiles one more shader variant (in its own heap use) on the fifth. A
    // steady frame does neither again.
    for (int i = 0; i < kWarmFrames; ++i)
        draw();
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        draw();
        last = frame.LastStats();
        allocations.Step();
    }
    allocations.Report();
    state.counters["sprites"] = last.sprites;
    state.counters["texts"] = last.texts;
    state.counters["glyphsRasterisedLastFrame"] = last.glyphsRasterised;
    state.counters["drawCalls"] = last.drawCalls;
    state.counters["hidden"] = last.hidden;
}
BENCHMARK(BM_FrameRenderer)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_BareSdlLoop(benchmark::State& state) {
    Window w;
    if (!w.renderer) {
        state.SkipWithError("no window or renderer (run under a display)");
        return;
    }
    // The same pictures at the sizes FrameRenderer picks (96 x 96 device pixels -> 128 bucket), with
    // the same linear filtering.
    auto load = [&](const char* file, int width, int height) {
        SDL_RWops* rw = SDL_RWFromFile((std::string(kContent) + "/Sprites/Test/" + file).c_str(), "rb");
        SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
        if (rw) SDL_RWclose(rw);
        SDL_Texture* t = s ? SDL_CreateTextureFromSurface(w.renderer, s) : nullptr;
        if (s) SDL_FreeSurface(s);
        if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    };
    SDL_Texture* tex[2] = {load("red.svg", 128, 128), load("blue.svg", 128, 128)};
    SDL_Texture* shadow = load("dot.svg", 128, 128);
    if (!tex[0] || !tex[1] || !shadow) {
        state.SkipWithError("fixture sprites cannot be loaded");
        return;
    }
    SDL_SetTextureColorMod(shadow, 0, 0, 0);
    SDL_SetTextureAlphaMod(shadow, 102);
    auto places = Places();
    const float ppu = 192; // canvas pixels per world unit at the default camera size
    auto draw = [&] {
        SDL_SetRenderDrawColor(w.renderer, 237, 230, 212, 255);
        SDL_RenderClear(w.renderer);
        for (const Placement& p : places) {
            // The shadow hangs 0.25 below its monster's centre and turns with it.
            const float a = p.rotation * kDeg2Rad;
            const float sx = p.x + 0.25f * std::sin(a), sy = p.y - 0.25f * std::cos(a);
            SDL_FRect r{540 + sx * ppu - 0.2f * ppu, 960 - sy * ppu - 0.1f * ppu, 0.4f * ppu, 0.2f * ppu};
            SDL_RenderCopyExF(w.renderer, shadow, nullptr, &r, -p.rotation, nullptr, SDL_FLIP_NONE);
        }
        for (int i = 0; i < kSprites; ++i) {
            const Placement& p = places[i];
            SDL_FRect r{540 + p.x * ppu - 0.25f * ppu, 960 - p.y * ppu - 0.25f * ppu, 0.5f * ppu, 0.5f * ppu};
            SDL_RenderCopyExF(w.renderer, tex[i % 2], nullptr, &r, -p.rotation, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(w.renderer);
    };
    for (int i = 0; i < kWarmFrames; ++i)
        draw(); // the driver's first-use work, before the clock starts as for FrameRenderer
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        draw();
        allocations.Step();
    }
    allocations.Report();
    for (SDL_Texture* t : {tex[0], tex[1], shadow})
        SDL_DestroyTexture(t);
}
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

BENCHMARK_MAIN();
