#pragma once
// Reading back what the renderer drew into a software surface, shared by the drawing tests.

#include <SDL.h>

#include <ostream>

namespace platformtest {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The colour of one pixel of a 32-bit surface.
inline Rgb PixelAt(const SDL_Surface* surface, int x, int y) {
    Uint32 p = static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, surface->format, &r, &g, &b, &a);
    return {r, g, b};
}

} // namespace platformtest
