#pragma once
// Draws one frame: the world through the main camera, then the interface on top. Sprites, glyphs
// and plain colour (a white block) share texture atlases, so the frame goes to SDL_RenderGeometry
// as a few batches, one per run of items on one page, in the exact drawing order (sorting order,
// then creation order); only a clip rectangle or a picture too large for a page starts another.
// A steady frame reuses its buffers.

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/WorldDrawList.h"
#include "engine/ui/UiDrawList.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/QuadBatch.h"

namespace engine {
class ContentStore;
class World;
} // namespace engine

namespace platform {

class TextureAtlas;
struct AtlasRegion;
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
        int hidden = 0; // sprites left out: those drawn after them cover them wholly
    };
    const Stats& LastStats() const { return stats_; }
    // Whether sprites that later ones cover wholly are left out (on unless a test compares).
    void SetSkipHidden(bool on) { skipHidden_ = on; }
    TextureCache& Textures() { return *textures_; }
    TextDrawer& Text() { return *text_; }

private:
    void BeginFrame();
    void DrawWorld(const engine::WorldDrawList& world);
    static bool Drawn(const engine::WorldDrawSprite& s);
    Affine SpriteFrame(const engine::WorldDrawSprite& s) const;
    // Marks in hidden_ the sprites that those drawn after them cover wholly (see OcclusionMask.h).
    void FindHidden(const engine::WorldDrawList& world);
    void DrawSprite(const engine::WorldDrawSprite& s, const Affine& local);
    void DrawLine(const engine::WorldDrawList& world, const engine::WorldDrawLine& line);
    void DrawText(const engine::WorldDrawText& text);
    void DrawUi(const engine::ui::UiDrawList& ui);
    // m: canvas pixels to renderer coordinates, the item's turn included.
    void DrawUiImage(const engine::ui::UiDrawImage& image, const Affine& m);
    void SetClip(const engine::ui::UiRect* clip);
    const AtlasRegion& Plain(); // what plain colour is drawn with

    SDL_Renderer* renderer_;
    std::unique_ptr<TextureAtlas> atlas_; // the sprites' and the glyphs' pages
    std::unique_ptr<TextureCache> textures_;
    QuadBatch batch_;
    std::unique_ptr<TextDrawer> text_;
    engine::WorldDrawList worldList_; // reused by Draw(World&, ...)
    std::vector<SDL_FPoint> lineLeft_, lineRight_;
    OcclusionMask occlusion_;
    std::vector<uint8_t> hidden_; // by world item
    std::vector<Affine> frames_;  // by world sprite: its local frame, found while looking for the hidden
    Stats stats_;

    // Per frame: canvas pixels to renderer coordinates, output pixels per canvas pixel, the
    // canvas on the output, world to canvas.
    Affine canvasToTarget_;
    float deviceScale_ = 1;
    SDL_Rect canvasOnTarget_{};
    bool logical_ = false;
    bool software_ = false; // SDL's software renderer
    bool skipHidden_ = true;
    bool letterboxed_ = false; // the canvas leaves bars on the output
    Affine worldToTarget_;
    float worldToCanvasScale_ = 1;             // canvas pixels per world unit
    float boundsWidth_ = 0, boundsHeight_ = 0; // the drawing area, target units
};

} // namespace platform
