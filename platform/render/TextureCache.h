#pragma once
// Sprite pictures by sprite number, in the texture atlases. SVGs are rasterised at the size they
// are drawn at, rounded up to a power of two, so they stay crisp at any zoom without being
// rasterised again every frame; PNGs load once. Any sprite the content names is taken when it is
// first drawn at a size: there is no list of sprites to keep. A missing or broken sprite is
// reported once and then draws nothing. This is the one table from sprite numbers to places in
// the atlases.

#include "engine/render/SpriteKey.h"
#include "platform/render/TextureAtlas.h"

#include <array>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine {
class ContentStore;
}

namespace platform {

class TextureCache {
public:
    TextureCache(engine::ContentStore& content, TextureAtlas& atlas);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's picture for drawing at about pixelWidth x pixelHeight device pixels, or its white
    // silhouette (same shape, every pixel white); nullptr when the sprite is missing.
    const AtlasRegion* Get(engine::SpriteId id, float pixelWidth, float pixelHeight, bool silhouette = false);
    // The sprite's own size in pixels (an SVG's document size); false when missing.
    bool NaturalSize(engine::SpriteId id, int& width, int& height);
    // Rasterisations done so far (each size bucket of an SVG counts once).
    int LoadCount() const { return loads_; }

    static constexpr int kMinBucket = 4;  // 16 px
    static constexpr int kMaxBucket = 11; // 2048 px

private:
    struct Level {
        AtlasRegion normal, white;
        bool hasNormal = false, hasWhite = false;
    };
    struct Entry {
        bool looked = false; // the file has been looked for
        bool missing = false;
        bool svg = false;
        std::string file;
        int naturalWidth = 0;
        int naturalHeight = 0;
        std::array<Level, kMaxBucket + 1> levels; // by size bucket; PNGs use bucket 0 only
    };

    Entry& Find(engine::SpriteId id);
    SDL_Surface* Rasterise(const Entry& e, int bucket);
    bool Store(SDL_Surface* surface, bool silhouette, AtlasRegion& out);

    engine::ContentStore& content_;
    TextureAtlas& atlas_;
    std::vector<Entry> entries_; // by sprite number
    int loads_ = 0;
};

} // namespace platform
