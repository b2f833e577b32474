#pragma once
// Collects textured or plain triangles and hands each run of one texture to SDL_RenderGeometry in a
// single call, so thousands of sprites and glyphs cost a handful of draw calls. The buffers keep
// their capacity, so a steady frame does not allocate.

#include <SDL.h>

#include <vector>

#include "engine/Math.h"

namespace platform {

// An affine map of the plane: (x, y) -> (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    SDL_FPoint Apply(float x, float y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    // this after other: first other, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Counter-clockwise in a y-up frame.
    static Affine Rotate(float degrees);
};

SDL_Color ToSdlColor(engine::Color c);

class QuadBatch {
public:
    explicit QuadBatch(SDL_Renderer* renderer);

    // p: corners in order top-left, top-right, bottom-right, bottom-left (any winding works);
    // uv the matching texture coordinates. texture nullptr draws a plain colour.
    void Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color);
    void Triangle(SDL_Texture* texture, const SDL_FPoint p[3], const SDL_FPoint uv[3], SDL_Color color);
    // The drawable area in target coordinates. Quads wholly outside it are dropped; large quads go
    // in pieces and what reaches past the area is cut off, because SDL's software rasteriser
    // (screenshots) crashes on turned triangles that are large on screen or reach past it.
    void SetBounds(float x, float y, float w, float h) { bounds_ = {x, y, w, h}; }
    // Hands everything queued to the renderer (before any state change such as a clip rectangle).
    void Flush();
    int DrawCalls() const { return drawCalls_; }
    void ResetDrawCalls() { drawCalls_ = 0; }

private:
    void Use(SDL_Texture* texture);
    void Emit(const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color);
    bool Visible(const SDL_FPoint p[4]) const;
    void ClipAndEmit(const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color);
    SDL_FPoint Place(SDL_FPoint p, bool snap) const;

    SDL_FRect bounds_{-1e9f, -1e9f, 2e9f, 2e9f};

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
    bool reported_ = false;
    // SDL's software renderer (screenshots) turns every upright textured quad into a blit whose
    // place and size it cuts to whole pixels one by one, so two quads meeting at x = 263.4 leave
    // a column unpainted between them. Its upright quads are put on whole pixels first.
    bool snapUpright_ = false;
};

} // namespace platform
