#pragma once
// Draws one frame: the world through the main camera, then the interface on top. All drawing goes
// through SDL_Renderer's geometry calls so its batching does the heavy lifting; textures and
// glyphs are cached, and a steady frame reuses its buffers.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/WorldDrawList.h"
#include "engine/ui/UiDrawList.h"
#include "platform/render/QuadBatch.h"

namespace engine {
class ContentStore;
class World;
} // namespace engine

namespace platform {

class TextureCache;
class TextDrawer;

class FrameRenderer {
public:
    // renderer: one whose logical size is 1080 x 1920 (letterboxed by the caller), or a renderer
    // without a logical size on a target of any size (a screenshot surface): the canvas is then
    // scaled to fit the output and centred.
    FrameRenderer(SDL_Renderer* renderer, engine::ContentStore& content);
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Clears to the view's background, draws the world list back to front, then the interface
    // list, if any. Does not present.
    void Draw(const engine::WorldDrawList& world, const engine::ui::UiDrawList* ui);
    // The same for what the world's main camera sees now (see BuildWorldDrawList).
    void Draw(engine::World& world, const engine::ui::UiDrawList* ui);

    // What the last frame drew, for tests and the benchmark.
    struct Stats {
        int sprites = 0;
        int lines = 0;
        int texts = 0;
        int uiImages = 0;
        int glyphsRasterised = 0; // glyphs newly put into the atlases this frame
        int drawCalls = 0;
    };
    const Stats& LastStats() const { return stats_; }
    TextureCache& Textures() { return *textures_; }
    TextDrawer& Text() { return *text_; }

private:
    void BeginFrame();
    void DrawWorld(const engine::WorldDrawList& world);
    void DrawSprite(const engine::WorldDrawSprite& s);
    void DrawLine(const engine::WorldDrawList& world, const engine::WorldDrawLine& line);
    void DrawText(const engine::WorldDrawText& text);
    void DrawUi(const engine::ui::UiDrawList& ui);
    // m: canvas pixels to renderer coordinates, the item's turn included.
    void DrawUiImage(const engine::ui::UiDrawImage& image, const Affine& m);
    void SetClip(const engine::ui::UiRect* clip);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureCache> textures_;
    QuadBatch batch_;
    std::unique_ptr<TextDrawer> text_;
    engine::WorldDrawList worldList_; // reused by Draw(World&, ...)
    std::vector<SDL_FPoint> lineLeft_, lineRight_;
    Stats stats_;

    // Per frame: canvas pixels to renderer coordinates, output pixels per canvas pixel, the
    // canvas on the output, world to canvas.
    Affine canvasToTarget_;
    float deviceScale_ = 1;
    SDL_Rect canvasOnTarget_{};
    bool logical_ = false;
    bool letterboxed_ = false; // the canvas leaves bars on the output
    Affine worldToTarget_;
    float worldToCanvasScale_ = 1; // canvas pixels per world unit
};

} // namespace platform
