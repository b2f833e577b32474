#include "platform/render/OcclusionMask.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Cells across the drawing area's width: fine enough for the middle of a sprite to mark some,
// coarse enough that a test looks at a few dozen.
constexpr float kCellsAcross = 128;

// The span of a convex polygon on the line at height y; false when the line misses it.
bool SpanAt(const SDL_FPoint q[4], float y, float& left, float& right) {
    left = INFINITY;
    right = -INFINITY;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint a = q[i], b = q[(i + 1) % 4];
        if ((a.y < y && b.y < y) || (a.y > y && b.y > y)) continue;
        if (a.y == b.y) {
            left = std::min({left, a.x, b.x});
            right = std::max({right, a.x, b.x});
            continue;
        }
        const float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        left = std::min(left, x);
        right = std::max(right, x);
    }
    return left <= right;
}
} // namespace

void OcclusionMask::Reset(float width, float height) {
    cell_ = std::max(4.0f, width / kCellsAcross);
    cols_ = std::max(1, int(std::ceil(width / cell_)));
    rows_ = std::max(1, int(std::ceil(height / cell_)));
    cells_.assign(size_t(cols_) * size_t(rows_), 0); // keeps its capacity from frame to frame
}

void OcclusionMask::Cover(const SDL_FPoint q[4]) {
    float top = q[0].y, bottom = q[0].y;
    for (int i = 1; i < 4; ++i)
        top = std::min(top, q[i].y), bottom = std::max(bottom, q[i].y);
    const int r0 = std::max(0, int(std::ceil(top / cell_))),
              r1 = std::min(rows_, int(std::floor(bottom / cell_)));
    for (int r = r0; r < r1; ++r) {
        // A cell is inside when its top and bottom edges are: the quad is convex.
        float l0, h0, l1, h1;
        if (!SpanAt(q, float(r) * cell_, l0, h0) || !SpanAt(q, float(r + 1) * cell_, l1, h1)) continue;
        const float left = std::max(l0, l1), right = std::min(h0, h1);
        const int c0 = std::max(0, int(std::ceil(left / cell_))),
                  c1 = std::min(cols_, int(std::floor(right / cell_)));
        if (c0 < c1) std::fill_n(cells_.begin() + ptrdiff_t(r * cols_ + c0), c1 - c0, uint8_t(1));
    }
}

bool OcclusionMask::Hides(float x0, float y0, float x1, float y1) const {
    if (!(x0 <= x1 && y0 <= y1)) return false; // not a number somewhere: draw it
    const int c0 = std::max(0, int(std::floor(x0 / cell_))),
              c1 = std::min(cols_ - 1, int(std::floor(x1 / cell_)));
    const int r0 = std::max(0, int(std::floor(y0 / cell_))),
              r1 = std::min(rows_ - 1, int(std::floor(y1 / cell_)));
    for (int r = r0; r <= r1; ++r) {
        const uint8_t* row = cells_.data() + size_t(r) * size_t(cols_);
        for (int c = c0; c <= c1; ++c)
            if (!row[c]) return false;
    }
    return true;
}

} // namespace platform
