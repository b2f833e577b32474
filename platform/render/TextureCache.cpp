/*
 * Maps a content key to textures that are made on demand and kept until the cache is destroyed.
 * Get and NaturalSize both go through Find, which locates the file once and records its natural
 * size or marks it missing. For an SVG, Get then picks a size bucket and rasterises it if that
 * level is empty; a PNG already has its normal texture from Find. A failure sets the missing flag,
 * which makes later calls return early without logging again.
 */
#include "platform/render/TextureCache.h"

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "engine/render/SpriteInfo.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace platform {

TextureCache::TextureCache(SDL_Renderer* renderer, engine::ContentStore& content)
    : renderer_(renderer), content_(content) {
    IMG_Init(IMG_INIT_PNG);
}

// Needs the renderer to be still alive, since the textures belong to it.
TextureCache::~TextureCache() {
    for (auto& [key, e] : entries_)
        for (auto& [bucket, level] : e.levels) {
            if (level.normal.texture) SDL_DestroyTexture(level.normal.texture);
            if (level.white.texture) SDL_DestroyTexture(level.white.texture);
        }
}

TextureCache::Entry& TextureCache::Find(std::string_view key) {
    // Sprites come sorted, so runs of the same key are common: skip the hash for those.
    if (lastKey_ && *lastKey_ == key) return *lastEntry_;
    auto it = entries_.find(key);
    const bool inserted = it == entries_.end();
    if (inserted) it = entries_.emplace(std::string(key), Entry{}).first;
    // The memo points at the map's own key, not at the caller's view, whose characters may be gone
    // by the next call. It is set before the file is looked up, so missing sprites benefit too.
    lastKey_ = &it->first;
    lastEntry_ = &it->second;
    Entry& e = it->second;
    if (!inserted) return e;
    const std::string name(key);
    auto file = content_.FindFile(key, {"svg", "png"});
    if (!file) {
        e.missing = true;
        engine::LogError("sprite not found: " + name);
        return e;
    }
    e.file = file->string();
    std::string ext = file->extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    e.svg = ext == ".svg";
    if (e.svg) {
        // The document's size comes from its header; pixels only at the size it is drawn at.
        const engine::Vector2 size = engine::SpriteInfo::PixelSize(content_, name);
        e.naturalWidth = int(std::lround(size.x));
        e.naturalHeight = int(std::lround(size.y));
        // Rasterise divides by these sizes, so an entry with a zero side must never reach it.
        if (e.naturalWidth <= 0 || e.naturalHeight <= 0) {
            e.missing = true;
            engine::LogError("sprite " + name + " (" + e.file + ") has no readable size");
        }
        return e;
    }
    SDL_Surface* s = IMG_Load(e.file.c_str());
    if (!s || s->w <= 0 || s->h <= 0) {
        e.missing = true;
        engine::LogError("sprite " + name + " (" + e.file + ") cannot be read: " + IMG_GetError());
        if (s) SDL_FreeSurface(s);
        return e;
    }
    e.naturalWidth = s->w;
    e.naturalHeight = s->h;
    // PNGs have one size; keep the texture made from this first load.
    e.levels[0].normal = MakeTexture(s, false);
    ++loads_;
    SDL_FreeSurface(s);
    return e;
}

// bucket -1: the file as it is (PNGs).
SDL_Surface* TextureCache::Rasterise(const Entry& e, int bucket) {
    // For a PNG this is reached only when a texture is still absent, typically the white one on
    // first use.
    if (!e.svg || bucket < 0) return IMG_Load(e.file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(e.file.c_str(), "rb");
    if (!rw) return nullptr;
    const float longest = float(1 << bucket);
    const float aspect = float(e.naturalWidth) / float(e.naturalHeight);
    // The longer side gets the full bucket size and the other follows the aspect: a 200 x 100
    // document in bucket 8 becomes 256 x 128. A very thin one keeps at least 1 pixel.
    const int w = aspect >= 1 ? int(longest) : std::max(1, int(std::lround(longest * aspect)));
    const int h = aspect >= 1 ? std::max(1, int(std::lround(longest / aspect))) : int(longest);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

// Works on a converted copy, so the caller's surface is unchanged and remains the caller's to
// free. On failure the returned texture is null.
SpriteTexture TextureCache::MakeTexture(SDL_Surface* surface, bool silhouette) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    if (silhouette) {
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // Rows are stepped by pitch, which may be larger than the visible width in bytes.
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                row[x] |= 0x00FFFFFFu;
        }
        SDL_UnlockSurface(argb);
    }
    SpriteTexture t;
    t.texture = SDL_CreateTextureFromSurface(renderer_, argb);
    t.width = argb->w;
    t.height = argb->h;
    SDL_FreeSurface(argb);
    if (t.texture) {
        SDL_SetTextureBlendMode(t.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.texture, SDL_ScaleModeLinear);
    }
    return t;
}

// The returned pointer stays valid as long as the cache, because entries and levels are never
// erased and map nodes do not move. The requested size matters only for SVGs.
const SpriteTexture* TextureCache::Get(std::string_view key, float pixelWidth, float pixelHeight,
                                       bool silhouette) {
    if (key.empty()) return nullptr;
    Entry& e = Find(key);
    if (e.missing) return nullptr;
    int bucket = 0;
    if (e.svg) {
        // Longest side rounded up to a power of two: at most twice the pixels needed, few re-rasterisations.
        float longest = std::max({pixelWidth, pixelHeight, 1.0f});
        // Infinity or NaN cannot be converted to an int bucket, so the largest size is used.
        if (!std::isfinite(longest)) longest = float(1 << kMaxBucket);
        // 300 x 120 has log2(300) of about 8.2, so bucket 9 and 512 px; a 5 px icon is raised to
        // the 16 px minimum.
        bucket = std::clamp(int(std::ceil(std::log2(longest))), kMinBucket, kMaxBucket);
    }
    Level& level = e.levels[bucket];
    SpriteTexture& t = silhouette ? level.white : level.normal;
    if (!t.texture) {
        SDL_Surface* s = Rasterise(e, e.svg ? bucket : -1);
        if (!s) {
            engine::LogError("sprite " + std::string(key) + " cannot be rasterised: " + IMG_GetError());
            // One failed size marks the whole key, so other sizes and NaturalSize report it as
            // missing too.
            e.missing = true;
            return nullptr;
        }
        t = MakeTexture(s, silhouette);
        SDL_FreeSurface(s);
        ++loads_;
        if (!t.texture) {
            engine::LogError("sprite " + std::string(key) + " cannot become a texture: " + SDL_GetError());
            e.missing = true;
            return nullptr;
        }
    }
    return &t;
}

// width and height are left untouched when the result is false.
bool TextureCache::NaturalSize(const std::string& key, int& width, int& height) {
    if (key.empty()) return false;
    Entry& e = Find(key);
    if (e.missing) return false;
    width = e.naturalWidth;
    height = e.naturalHeight;
    return true;
}

} // namespace platform
