#pragma once
// Sprite textures by content key. SVGs are rasterised at the size they are drawn at, rounded up to
// a power of two, so they stay crisp at any zoom without being rasterised again every frame; PNGs
// load once. A missing or broken sprite is reported once and then draws nothing.

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {
class ContentStore;
}

namespace platform {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;
    int width = 0; // texture pixels
    int height = 0;
};

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, engine::ContentStore& content);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture for drawing at about pixelWidth x pixelHeight device pixels, or its white
    // silhouette (same shape, every pixel white); nullptr when the sprite is missing.
    const SpriteTexture* Get(std::string_view key, float pixelWidth, float pixelHeight,
                             bool silhouette = false);
    // The sprite's own size in pixels (an SVG's document size); false when missing.
    bool NaturalSize(const std::string& key, int& width, int& height);
    // Rasterisations done so far (each size bucket of an SVG counts once).
    int LoadCount() const { return loads_; }

    static constexpr int kMinBucket = 4;  // 16 px
    static constexpr int kMaxBucket = 11; // 2048 px

private:
    struct Level {
        SpriteTexture normal;
        SpriteTexture white;
    };
    struct Entry {
        bool missing = false;
        bool svg = false;
        std::string file;
        int naturalWidth = 0;
        int naturalHeight = 0;
        std::map<int, Level> levels; // by size bucket; PNGs use bucket 0 only
    };

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    Entry& Find(std::string_view key);
    SDL_Surface* Rasterise(const Entry& e, int bucket);
    SpriteTexture MakeTexture(SDL_Surface* surface, bool silhouette);

    SDL_Renderer* renderer_;
    engine::ContentStore& content_;
    // Nodes stay put, so the memo below stays valid.
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries_;
    const std::string* lastKey_ = nullptr;
    Entry* lastEntry_ = nullptr;
    int loads_ = 0;
};

} // namespace platform
