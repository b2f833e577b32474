#include "platform/render/QuadBatch.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

Affine Affine::Rotate(float degrees) {
    float r = degrees * engine::kDeg2Rad;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

SDL_Color ToSdlColor(engine::Color c) {
    auto byte = [](float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

namespace {
// SDL refuses a whole batch when one texture coordinate strays past [0, 1] by a rounding error.
SDL_FPoint ClampUv(SDL_FPoint uv) {
    return {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)};
}
} // namespace

void QuadBatch::Use(SDL_Texture* texture) {
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
}

void QuadBatch::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
    Use(texture);
    int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({p[i], color, ClampUv(uv[i])});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void QuadBatch::Rect(SDL_Texture* texture, float x, float y, float w, float h, float u0, float v0, float u1,
                     float v1, SDL_Color color) {
    const SDL_FPoint p[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const SDL_FPoint uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Quad(texture, p, uv, color);
}

void QuadBatch::Triangle(SDL_Texture* texture, const SDL_FPoint p[3], const SDL_FPoint uv[3],
                         SDL_Color color) {
    Use(texture);
    int base = int(vertices_.size());
    for (int i = 0; i < 3; ++i) {
        vertices_.push_back({p[i], color, ClampUv(uv[i])});
        indices_.push_back(base + i);
    }
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    if (SDL_RenderGeometry(renderer_, texture_, vertices_.data(), int(vertices_.size()), indices_.data(),
                           int(indices_.size())) != 0 &&
        !reported_) {
        reported_ = true; // once: a broken batch would otherwise flood the log every frame
        engine::LogError(std::string("drawing failed: ") + SDL_GetError());
    }
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

} // namespace platform
