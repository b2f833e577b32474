#pragma once
// Texture atlases shared by the sprites and the glyphs: pictures are copied into a few large
// pages as they are first needed, so that a frame of thousands of sprites and texts uses a handful
// of textures and the batch hands it to SDL in a handful of draw calls. Pages are packed in
// shelves; a picture too large for a page gets a texture of its own.
//
// A sprite's border is its own edge pixels repeated around it: with linear filtering (and no
// mipmaps) a sample reads at most one texel beyond the picture, so every sample, right up to the
// edge, reads what the sprite's own clamped texture gave. A glyph's border is clear, as it was on
// the glyph pages before. The pages keep their pixels for the renderer's life.

#include <SDL.h>

#include <vector>

namespace platform {

// A picture's place: the texture that holds it and its texture coordinates, (u0, v0) at the
// picture's top-left corner and (u1, v1) at its bottom-right one.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int width = 0, height = 0; // the picture's pixels
    // Across the picture (0 to 1 each), a rectangle where every filtered sample is fully opaque:
    // what the picture paints there hides what lies below. Empty (opaqueU1 <= opaqueU0) if none.
    float opaqueU0 = 0, opaqueV0 = 0, opaqueU1 = 0, opaqueV1 = 0;

    // The texture coordinates of (u, v) given across the picture (0 to 1 each).
    SDL_FPoint At(float u, float v) const { return {u0 + (u1 - u0) * u, v0 + (v1 - v0) * v}; }
    SDL_FPoint At(SDL_FPoint uv) const { return At(uv.x, uv.y); }
};

class TextureAtlas {
public:
    enum class Border { Repeat, Clear };

    explicit TextureAtlas(SDL_Renderer* renderer);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies an ARGB8888 surface in; false (and the reason in SDL_GetError) when it cannot be made.
    bool Add(SDL_Surface* argb, Border border, AtlasRegion& out);
    // A small white block in a page, for plain colour geometry drawn in the same batches as the
    // pictures around it: its texture coordinates all sample pure white.
    const AtlasRegion& White() {
        if (pages_.empty()) NewPage();
        return white_;
    }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int top = 0; // the height taken by shelves
    };
    bool Place(int w, int h, int& page, int& x, int& y);
    bool NewPage();

    SDL_Renderer* renderer_;
    int pageSize_ = 2048;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> own_; // pictures too large for a page
    std::vector<Uint32> scratch_;   // a picture with its border, before it goes to its page
    AtlasRegion white_;
};

} // namespace platform
