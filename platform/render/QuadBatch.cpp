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

QuadBatch::QuadBatch(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    snapUpright_ =
        renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void QuadBatch::Use(SDL_Texture* texture) {
    if (texture != texture_ && !vertices_.empty()) Flush();
    texture_ = texture;
}

namespace {
struct ClipVertex {
    SDL_FPoint p, uv;
};

// Keeps the part of a convex polygon on the inner side of one edge of the drawable area (Sutherland-
// Hodgman); texture coordinates follow linearly, which is exact for the affine quads we draw.
template <class Inside, class Cross>
int ClipAgainst(const ClipVertex* in, int n, ClipVertex* out, Inside inside, Cross cross) {
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const ClipVertex& a = in[i];
        const ClipVertex& b = in[(i + 1) % n];
        bool ia = inside(a.p), ib = inside(b.p);
        if (ia) out[m++] = a;
        if (ia != ib) {
            float t = cross(a.p, b.p);
            out[m++] = {{a.p.x + (b.p.x - a.p.x) * t, a.p.y + (b.p.y - a.p.y) * t},
                        {a.uv.x + (b.uv.x - a.uv.x) * t, a.uv.y + (b.uv.y - a.uv.y) * t}};
        }
    }
    return m;
}
} // namespace

namespace {
// The longest side, in target pixels, of a piece handed to SDL. SDL's software rasteriser (used for
// screenshots) overflows on turned triangles that are large on screen while their texture is large.
constexpr float kMaxPiece = 256;
constexpr int kMaxPiecesPerSide = 64;

SDL_FPoint Lerp(SDL_FPoint a, SDL_FPoint b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}
// The point at (s, t) of a quad, s along its top edge, t down its left edge.
SDL_FPoint At(const SDL_FPoint q[4], float s, float t) {
    return Lerp(Lerp(q[0], q[1], s), Lerp(q[3], q[2], s), t);
}
float Length(SDL_FPoint a, SDL_FPoint b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}
// Sides along the axes, in either winding.
bool Upright(const SDL_FPoint p[4]) {
    return (p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
           (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y);
}
} // namespace

SDL_FPoint QuadBatch::Place(SDL_FPoint p, bool snap) const {
    return snap ? SDL_FPoint{std::round(p.x), std::round(p.y)} : p;
}

void QuadBatch::Quad(SDL_Texture* texture, const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
    if (!Visible(p)) return;
    Use(texture);
    int ns = std::clamp(int(std::ceil(std::max(Length(p[0], p[1]), Length(p[3], p[2])) / kMaxPiece)), 1,
                        kMaxPiecesPerSide);
    int nt = std::clamp(int(std::ceil(std::max(Length(p[0], p[3]), Length(p[1], p[2])) / kMaxPiece)), 1,
                        kMaxPiecesPerSide);
    if (ns == 1 && nt == 1) {
        ClipAndEmit(p, uv, color);
        return;
    }
    for (int j = 0; j < nt; ++j)
        for (int i = 0; i < ns; ++i) {
            float s0 = float(i) / float(ns), s1 = float(i + 1) / float(ns);
            float t0 = float(j) / float(nt), t1 = float(j + 1) / float(nt);
            const SDL_FPoint q[4] = {At(p, s0, t0), At(p, s1, t0), At(p, s1, t1), At(p, s0, t1)};
            if (!Visible(q)) continue;
            const SDL_FPoint quv[4] = {At(uv, s0, t0), At(uv, s1, t0), At(uv, s1, t1), At(uv, s0, t1)};
            ClipAndEmit(q, quv, color);
        }
}

bool QuadBatch::Visible(const SDL_FPoint p[4]) const {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    return !(x1 < bounds_.x || x0 > bounds_.x + bounds_.w || y1 < bounds_.y || y0 > bounds_.y + bounds_.h);
}

void QuadBatch::ClipAndEmit(const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
    const float bx0 = bounds_.x, by0 = bounds_.y, bx1 = bounds_.x + bounds_.w, by1 = bounds_.y + bounds_.h;
    const bool snap = snapUpright_ && Upright(p);
    bool inside = true;
    for (int i = 0; i < 4; ++i)
        inside = inside && p[i].x >= bx0 && p[i].x <= bx1 && p[i].y >= by0 && p[i].y <= by1;
    if (inside) {
        const SDL_FPoint q[4] = {Place(p[0], snap), Place(p[1], snap), Place(p[2], snap), Place(p[3], snap)};
        Emit(q, uv, color);
        return;
    }
    // Cut to the drawable area: the software rasteriser also fails on triangles reaching past it.
    ClipVertex a[8], b[8];
    int n = 4;
    for (int i = 0; i < 4; ++i)
        a[i] = {p[i], uv[i]};
    n = ClipAgainst(
        a, n, b, [&](SDL_FPoint q) { return q.x >= bx0; },
        [&](SDL_FPoint u, SDL_FPoint v) { return (bx0 - u.x) / (v.x - u.x); });
    n = ClipAgainst(
        b, n, a, [&](SDL_FPoint q) { return q.x <= bx1; },
        [&](SDL_FPoint u, SDL_FPoint v) { return (bx1 - u.x) / (v.x - u.x); });
    n = ClipAgainst(
        a, n, b, [&](SDL_FPoint q) { return q.y >= by0; },
        [&](SDL_FPoint u, SDL_FPoint v) { return (by0 - u.y) / (v.y - u.y); });
    n = ClipAgainst(
        b, n, a, [&](SDL_FPoint q) { return q.y <= by1; },
        [&](SDL_FPoint u, SDL_FPoint v) { return (by1 - u.y) / (v.y - u.y); });
    if (n < 3) return;
    int base = int(vertices_.size());
    for (int i = 0; i < n; ++i)
        vertices_.push_back({Place(a[i].p, snap), color, ClampUv(a[i].uv)});
    for (int i = 1; i + 1 < n; ++i) {
        indices_.push_back(base);
        indices_.push_back(base + i);
        indices_.push_back(base + i + 1);
    }
}

void QuadBatch::Emit(const SDL_FPoint p[4], const SDL_FPoint uv[4], SDL_Color color) {
    int base = int(vertices_.size());
    for (int i = 0; i < 4; ++i)
        vertices_.push_back({p[i], color, ClampUv(uv[i])});
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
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
