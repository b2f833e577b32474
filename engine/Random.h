#pragma once
// The one source of random draws for the whole game, so that a seed replays a run exactly.

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // The whole state, so that a run can be started again from the middle of a process.
    static void GetState(uint32_t (&state)[4]);
    static void SetState(const uint32_t (&state)[4]);
    // Uniform in [0, 1], both ends included.
    static float Value();
    // Uniform float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);

private:
    static uint32_t Next();
};

} // namespace engine
