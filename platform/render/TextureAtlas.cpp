#include "platform/render/TextureAtlas.h"

#include <algorithm>

namespace platform {

namespace {
// Pixels around each picture: repeated edge pixels for a sprite (two, so a rounding error in the
// texture coordinates still reads the edge), clear ones for a glyph.
constexpr int kRepeatBorder = 2;
constexpr int kClearBorder = 1;
constexpr int kMaxPageSize = 2048;
// A shelf takes pictures up to this much shorter than itself, so glyphs do not fill the shelves of
// large sprites with gaps.
constexpr int ShelfTolerance(int h) {
    return h / 4 + 2;
}
constexpr int kWhiteSize = 4;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}
} // namespace

TextureAtlas::TextureAtlas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) {
        int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : kMaxPageSize,
                            info.max_texture_height > 0 ? info.max_texture_height : kMaxPageSize);
        pageSize_ = std::min(kMaxPageSize, most);
    }
}

TextureAtlas::~TextureAtlas() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
    for (SDL_Texture* t : own_)
        SDL_DestroyTexture(t);
}

bool TextureAtlas::NewPage() {
    Page p;
    p.texture = MakeTexture(renderer_, pageSize_, pageSize_);
    if (!p.texture) return false;
    // Clear, so that what the filter reads beside a glyph is transparent.
    std::vector<Uint32> clear(size_t(pageSize_) * size_t(pageSize_), 0);
    SDL_UpdateTexture(p.texture, nullptr, clear.data(), pageSize_ * 4);
    pages_.push_back(std::move(p));
    if (pages_.size() == 1) {
        // The white block sits in the first page, where most pictures are.
        int page = 0, x = 0, y = 0;
        if (Place(kWhiteSize, kWhiteSize, page, x, y)) {
            std::vector<Uint32> white(kWhiteSize * kWhiteSize, 0xFFFFFFFFu);
            SDL_Rect r{x, y, kWhiteSize, kWhiteSize};
            SDL_UpdateTexture(pages_[0].texture, &r, white.data(), kWhiteSize * 4);
            const float inv = 1.0f / float(pageSize_);
            const float cu = (float(x) + kWhiteSize / 2.0f) * inv, cv = (float(y) + kWhiteSize / 2.0f) * inv;
            white_ = {pages_[0].texture, cu, cv, cu, cv, kWhiteSize, kWhiteSize};
        }
    }
    return true;
}

bool TextureAtlas::Place(int w, int h, int& page, int& x, int& y) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        for (size_t i = 0; i < pages_.size(); ++i) {
            Page& p = pages_[i];
            Shelf* best = nullptr;
            for (Shelf& s : p.shelves)
                if (s.height >= h && s.height <= h + ShelfTolerance(h) && s.x + w <= pageSize_ &&
                    (!best || s.height < best->height))
                    best = &s;
            if (!best && p.top + h <= pageSize_ && w <= pageSize_) {
                p.shelves.push_back({p.top, h, 0});
                p.top += h;
                best = &p.shelves.back();
            }
            if (best) {
                page = int(i);
                x = best->x;
                y = best->y;
                best->x += w;
                return true;
            }
        }
        if (attempt == 0 && !NewPage()) return false;
    }
    return false;
}

bool TextureAtlas::Add(SDL_Surface* s, Border border, AtlasRegion& out) {
    if (!s || s->w <= 0 || s->h <= 0 || s->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_SetError("not an ARGB8888 picture");
        return false;
    }
    if (pages_.empty() && !NewPage()) return false;
    const int w = s->w, h = s->h;
    const int b = border == Border::Repeat ? kRepeatBorder : kClearBorder;
    const int bw = w + 2 * b, bh = h + 2 * b;
    SDL_LockSurface(s);
    if (bw > pageSize_ / 2 || bh > pageSize_ / 2) {
        // A texture of its own, which clamps at its edges as every sprite's did.
        SDL_Texture* t = MakeTexture(renderer_, w, h);
        if (!t) {
            SDL_UnlockSurface(s);
            return false;
        }
        SDL_UpdateTexture(t, nullptr, s->pixels, s->pitch);
        SDL_UnlockSurface(s);
        own_.push_back(t);
        out = {t, 0, 0, 1, 1, w, h};
        return true;
    }
    int page = 0, x = 0, y = 0;
    if (!Place(bw, bh, page, x, y)) {
        SDL_UnlockSurface(s);
        return false;
    }
    scratch_.assign(size_t(bw) * size_t(bh), 0);
    for (int row = 0; row < bh; ++row) {
        int from = row - b;
        if (from < 0 || from >= h) {
            if (border == Border::Clear) continue;
            from = std::clamp(from, 0, h - 1);
        }
        const auto* src =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + from * s->pitch);
        Uint32* dst = scratch_.data() + size_t(row) * size_t(bw);
        std::copy(src, src + w, dst + b);
        if (border == Border::Repeat) {
            std::fill(dst, dst + b, src[0]);
            std::fill(dst + b + w, dst + bw, src[w - 1]);
        }
    }
    SDL_UnlockSurface(s);
    SDL_Rect r{x, y, bw, bh};
    if (SDL_UpdateTexture(pages_[size_t(page)].texture, &r, scratch_.data(), bw * 4) != 0) return false;
    // A power-of-two page makes these exact, so the software renderer's copies take whole pixels.
    const float inv = 1.0f / float(pageSize_);
    out = {pages_[size_t(page)].texture,
           float(x + b) * inv,
           float(y + b) * inv,
           float(x + b + w) * inv,
           float(y + b + h) * inv,
           w,
           h};
    return true;
}

} // namespace platform
