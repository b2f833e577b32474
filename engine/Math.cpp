/*
 * Does the arithmetic on scalars, vectors and colours that the header leaves out of line.
 * Interpolation passes t through Clamp01, so a value outside 0 to 1 stops at an end, and angles
 * come in and go out as degrees.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine {

float RoundHalfEven(float v) {
    // std::rint follows the current rounding mode, which is round-to-nearest-even by default;
    // do it by hand so nothing outside can change the game's rounding.
    float f = std::floor(v);
    float diff = v - f;
    if (diff > 0.5f) return f + 1;
    if (diff < 0.5f) return f;
    // Only an exact half gets here: -2.5 has f = -3, which is odd, and gives -2; -3.5 has f = -4
    // and stays there.
    return std::fmod(f, 2.0f) == 0 ? f : f + 1;
}

int RoundToInt(float v) {
    return static_cast<int>(RoundHalfEven(v));
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0, 1);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 d = target - current;
    float sq = d.SqrMagnitude();
    // The zero test keeps the division below from a zero length. A negative step skips the snap
    // and moves away from the target.
    if (sq == 0 || (maxDistanceDelta >= 0 && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + d / std::sqrt(sq) * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    float dot = Clamp(Dot(from, to) / denom, -1, 1);
    return std::acos(dot) * kRad2Deg;
}

Vector3 RotateZTurned(Vector3 v, float degrees) {
    float r = degrees * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

Vector3 UpFromRotation(float degrees) {
    return RotateZ(Vector3::Up(), degrees);
}
Vector3 RightFromRotation(float degrees) {
    return RotateZ(Vector3::Right(), degrees);
}

// Undoes UpFromRotation: up turned by 90 is (-1, 0), and atan2(1, 0) gives 90 again. A zero
// direction gives 0.
float RotationFromUp(Vector3 dir) {
    if (dir.x == 0 && dir.y == 0) return 0;
    return std::atan2(-dir.x, dir.y) * kRad2Deg;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    for (size_t i = 1; i <= n; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    unsigned long v = std::strtoul(text + 1, nullptr, 16);
    // Six digits get full alpha, so "#FF8000" becomes 0xFF8000FF and both lengths unpack alike.
    if (n == 6) v = (v << 8) | 0xff;
    out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
           (v & 0xff) / 255.0f};
    return true;
}

uint32_t Color::ToRGBA8() const {
    // Clamping keeps a channel from spilling into its neighbour's byte; adding 0.5 rounds, so 0.5
    // becomes 128.
    auto c = [](float f) { return static_cast<uint32_t>(Clamp01(f) * 255.0f + 0.5f); };
    return (c(r) << 24) | (c(g) << 16) | (c(b) << 8) | c(a);
}

} // namespace engine
