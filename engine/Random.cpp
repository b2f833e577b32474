/*
 * Draws random numbers from four 32-bit words held in the current context, which Seed fills,
 * SetState overwrites and Next steps. Value and both Range overloads go through Next, so the same
 * seed and the same order of calls give the same results. The integer Range may take several draws
 * for one answer, or none for an empty range.
 */
#include "engine/Random.h"

#include "engine/Context.h"

namespace engine {

namespace {
// xoshiro128** (its state lives in the context): small, fast and identical on every platform,
// unlike std distributions.

uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void Random::Seed(uint64_t seed) {
    uint32_t* s = TheContext().random;
    uint64_t a = SplitMix(seed), b = SplitMix(seed);
    s[0] = static_cast<uint32_t>(a);
    s[1] = static_cast<uint32_t>(a >> 32);
    s[2] = static_cast<uint32_t>(b);
    // An all-zero state would make Next return 0 for ever, so one bit is forced on.
    s[3] = static_cast<uint32_t>(b >> 32) | 1u;
}

void Random::GetState(uint32_t (&state)[4]) {
    for (int i = 0; i < 4; ++i)
        state[i] = TheContext().random[i];
}

void Random::SetState(const uint32_t (&state)[4]) {
    for (int i = 0; i < 4; ++i)
        TheContext().random[i] = state[i];
}

uint32_t Random::Next() {
    uint32_t* s = TheContext().random;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
    return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference can exceed an int: -2000000000 to 2000000000 spans
    // 4000000000.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection sampling keeps every integer equally likely.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    // With a span of 6 the limit is 4294967292, so the four highest values are drawn again.
    uint32_t r;
    do
        r = Next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

} // namespace engine
