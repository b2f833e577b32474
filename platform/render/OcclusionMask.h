#pragma once
// What later items of the world list hide for certain, so that the frame need not draw what no
// one would see: a crowd of two thousand demons stacks ten deep, and every hidden layer costs the
// phone's graphics as much as the one on top. The drawing area is cut into cells; a cell is marked
// once it lies wholly inside the opaque middle of a sprite drawn later (every pixel there is
// painted over with full alpha), and an item is left out when every cell its box touches is
// marked. It errs only on the side of drawing: what it leaves out would have been painted over
// exactly, so the frame's pixels are the same.

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

class OcclusionMask {
public:
    // Clears the mask for a drawing area of width x height target units.
    void Reset(float width, float height);
    // Marks the cells wholly inside a convex quad (corners in order, either winding).
    void Cover(const SDL_FPoint q[4]);
    // True when every cell that the box from (x0, y0) to (x1, y1) touches is marked; the part of
    // the box outside the drawing area is never seen, so it counts as hidden.
    bool Hides(float x0, float y0, float x1, float y1) const;

private:
    float cell_ = 16;
    int cols_ = 0, rows_ = 0;
    std::vector<uint8_t> cells_;
};

} // namespace platform
