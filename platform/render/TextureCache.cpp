/*
 * Maps sprite numbers to regions of the texture atlases, reading and decoding files on first use.
 * Get and NaturalSize both start at Find, which resolves a sprite's file once and keeps the
 * outcome in entries_; Get then fills the level for the requested size through Rasterise and
 * Store. A failure sets the entry's missing flag, so later calls return early without reading or
 * logging again. The pointer Get returns points into entries_, so it holds only until a later call
 * grows that table.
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

TextureCache::TextureCache(engine::ContentStore& content, TextureAtlas& atlas)
    : content_(content), atlas_(atlas) {
    IMG_Init(IMG_INIT_PNG);
}

TextureCache::Entry& TextureCache::Find(engine::SpriteId id) {
    // Growing to the full sprite count at once keeps regrowth rare; id + 1 covers a number beyond
    // that count. Regrowth moves the entries and invalidates references to them.
    if (id >= entries_.size()) entries_.resize(std::max<size_t>(engine::SpriteIds::Count(), id + 1));
    Entry& e = entries_[id];
    if (e.looked) return e;
    // Set before the lookup, so every early return below also counts as looked up and is not tried
    // again.
    e.looked = true;
    const std::string& name = engine::SpriteIds::Key(id);
    auto file = content_.FindFile(name, {"svg", "png"});
    if (!file) {
        e.missing = true;
        engine::LogError("sprite not found: " + name);
        return e;
    }
    e.file = file->string();
    std::string ext = file->extension().string();
    // tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    e.svg = ext == ".svg";
    if (e.svg) {
        // The document's size comes from its header; pixels only at the size it is drawn at.
        const engine::Vector2 size = engine::SpriteInfo::PixelSize(content_, name);
        e.naturalWidth = int(std::lround(size.x));
        e.naturalHeight = int(std::lround(size.y));
        // Rasterise divides by these sizes, so a zero must be stopped here.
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
    // PNGs have one size; keep the picture made from this first load.
    e.levels[0].hasNormal = Store(s, false, e.levels[0].normal);
    ++loads_;
    SDL_FreeSurface(s);
    if (!e.levels[0].hasNormal) {
        e.missing = true;
        engine::LogError("sprite " + name + " cannot become a texture: " + SDL_GetError());
    }
    return e;
}

// bucket -1: the file as it is (PNGs).
SDL_Surface* TextureCache::Rasterise(const Entry& e, int bucket) {
    // The caller frees the returned surface, which is null on failure. A PNG comes this way for
    // its silhouette, as Find has already stored the normal picture.
    if (!e.svg || bucket < 0) return IMG_Load(e.file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(e.file.c_str(), "rb");
    if (!rw) return nullptr;
    const float longest = float(1 << bucket);
    const float aspect = float(e.naturalWidth) / float(e.naturalHeight);
    // The longer side gets the bucket's size and the other follows the proportions: 300 x 200 in
    // bucket 8 gives 256 x 171. The minimum of 1 keeps a very thin picture from rounding to
    // nothing.
    const int w = aspect >= 1 ? int(longest) : std::max(1, int(std::lround(longest * aspect)));
    const int h = aspect >= 1 ? std::max(1, int(std::lround(longest / aspect))) : int(longest);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

namespace {
// The largest rectangle of the picture's proportions, centred on it, whose texels are all fully
// opaque, less one texel on each side, so that linear filtering there reads opaque texels only.
void FindOpaqueMiddle(SDL_Surface* argb, AtlasRegion& out) {
    // The table has one extra row and column of zeros, so rectangles touching the top or left edge
    // need no special case.
    const int w = argb->w, h = argb->h;
    // Texels that are not fully opaque, summed over every rectangle from the top-left corner.
    std::vector<int> sum(size_t(w + 1) * size_t(h + 1), 0);
    SDL_LockSurface(argb);
    for (int y = 0; y < h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        int line = 0;
        for (int x = 0; x < w; ++x) {
            line += (row[x] >> 24) != 0xFF;
            sum[size_t(y + 1) * size_t(w + 1) + size_t(x + 1)] =
                sum[size_t(y) * size_t(w + 1) + size_t(x + 1)] + line;
        }
    }
    SDL_UnlockSurface(argb);
    // Counts the non-opaque texels from four corner sums; x1 and y1 are exclusive.
    auto clearIn = [&](int x0, int y0, int x1, int y1) {
        auto at = [&](int x, int y) { return sum[size_t(y) * size_t(w + 1) + size_t(x)]; };
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
    };
    const int longest = std::max(w, h);
    // Scales step k to a side, rounding up: for 100 x 50, k = 3 insets x by 3 and y by 2.
    auto inset = [&](int k, int side) { return (k * side + longest - 1) / longest; };
    // The insets grow together until only opaque texels are left.
    int k = 0;
    for (;; ++k) {
        const int ix = inset(k, w), iy = inset(k, h);
        // Nothing is left between the insets, so the opaque rectangle stays empty.
        if (ix * 2 >= w || iy * 2 >= h) return;
        if (clearIn(ix, iy, w - ix, h - iy)) break;
    }
    // A 64 x 64 picture with a clear rim of 3 stops at k = 3; the extra texel makes the inset 4,
    // giving 0.0625 to 0.9375.
    const int ix = inset(k, w) + 1, iy = inset(k, h) + 1;
    if (ix * 2 >= w || iy * 2 >= h) return;
    out.opaqueU0 = float(ix) / float(w);
    out.opaqueV0 = float(iy) / float(h);
    out.opaqueU1 = float(w - ix) / float(w);
    out.opaqueV1 = float(h - iy) / float(h);
}
} // namespace

bool TextureCache::Store(SDL_Surface* surface, bool silhouette, AtlasRegion& out) {
    // Works on a converted copy, so the caller still owns surface. Add accepts only this format,
    // and the alpha shift in FindOpaqueMiddle relies on it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    // Sets the colour bits and leaves alpha alone, which keeps the shape and its soft edges.
    if (silhouette) {
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x)
                row[x] |= 0x00FFFFFFu;
        }
        SDL_UnlockSurface(argb);
    }
    const bool ok = atlas_.Add(argb, TextureAtlas::Border::Repeat, out);
    // Has to follow Add, which overwrites the whole region, opaque fields included.
    if (ok) FindOpaqueMiddle(argb, out);
    SDL_FreeSurface(argb);
    return ok;
}

const AtlasRegion* TextureCache::Get(engine::SpriteId id, float pixelWidth, float pixelHeight,
                                     bool silhouette) {
    if (id == engine::kNoSprite) return nullptr;
    Entry& e = Find(id);
    if (e.missing) return nullptr;
    int bucket = 0;
    if (e.svg) {
        // Longest side rounded up to a power of two: at most twice the pixels needed, few re-rasterisations.
        float longest = std::max({pixelWidth, pixelHeight, 1.0f});
        // Converting an infinite or NaN logarithm to int would be undefined, so such sizes take
        // the largest bucket.
        if (!std::isfinite(longest)) longest = float(1 << kMaxBucket);
        // 100 x 40 pixels gives 7, a 128 pixel picture; 5 pixels gives 3, raised to 4.
        bucket = std::clamp(int(std::ceil(std::log2(longest))), kMinBucket, kMaxBucket);
    }
    Level& level = e.levels[size_t(bucket)];
    // Normal and silhouette pictures are made separately, each when first asked for.
    bool& has = silhouette ? level.hasWhite : level.hasNormal;
    AtlasRegion& region = silhouette ? level.white : level.normal;
    if (!has) {
        SDL_Surface* s = Rasterise(e, e.svg ? bucket : -1);
        const std::string& name = engine::SpriteIds::Key(id);
        if (!s) {
            engine::LogError("sprite " + name + " cannot be rasterised: " + IMG_GetError());
            // Marks the whole sprite, so sizes made earlier are no longer returned either.
            e.missing = true;
            return nullptr;
        }
        has = Store(s, silhouette, region);
        SDL_FreeSurface(s);
        ++loads_;
        if (!has) {
            engine::LogError("sprite " + name + " cannot become a texture: " + SDL_GetError());
            e.missing = true;
            return nullptr;
        }
    }
    return &region;
}

// Leaves width and height untouched on false. The first call for a PNG also decodes it and stores
// it in the atlas.
bool TextureCache::NaturalSize(engine::SpriteId id, int& width, int& height) {
    if (id == engine::kNoSprite) return false;
    Entry& e = Find(id);
    if (e.missing) return false;
    width = e.naturalWidth;
    height = e.naturalHeight;
    return true;
}

} // namespace platform
