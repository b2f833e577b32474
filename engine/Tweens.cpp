/*
 * Builds the tweens that scale, move and shake a game object, adding each to the current world's
 * runner under the object's id. The callbacks hold a bare object pointer and rely on Advance
 * testing that id before it calls them. Moves and scales interpolate from a captured start, while
 * a shake draws its whole list of angles at its first step and then walks along it.
 */
#include "engine/Tweens.h"

#include "engine/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

// Each tween keeps its start value inside its own callback, captured at the first step (right
// after its delay), so that a tween costs no allocation.
TweenHandle DOScale(GameObject* go, Vector3 to, float duration) {
    return World::Current().tweens.Add(go->Id(), duration, nullptr,
                                       [go, to, from = Vector3(), begun = false](float t) mutable {
                                           // std::exchange returns the old flag, so the start is
                                           // read on the first call only. The unclamped lerp lets
                                           // the Back eases overshoot the goal.
                                           if (!std::exchange(begun, true)) from = go->LocalScale();
                                           go->SetLocalScale(Vector3::LerpUnclamped(from, to, t));
                                       });
}

TweenHandle DOScale(GameObject* go, float to, float duration) {
    return DOScale(go, Vector3(to, to, to), duration);
}

TweenHandle DOLocalMove(GameObject* go, Vector3 to, float duration) {
    return World::Current().tweens.Add(go->Id(), duration, nullptr,
                                       [go, to, from = Vector3(), begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = go->LocalPosition();
                                           go->SetLocalPosition(Vector3::LerpUnclamped(from, to, t));
                                       });
}

TweenHandle DOMove(GameObject* go, Vector3 to, float duration) {
    return World::Current().tweens.Add(go->Id(), duration, nullptr,
                                       [go, to, from = Vector3(), begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = go->Position();
                                           go->SetPosition(Vector3::LerpUnclamped(from, to, t));
                                       });
}

namespace {
// The target angles of a shake, one per shake, the last back at 0. Short shakes (the usual: a
// tenth of a second or two) keep them inline.
template <class Offsets>
struct Shake {
    GameObject* go;
    int count;
    float strength, randomness;
    bool fadeOut;
    bool begun = false;
    float origin = 0;
    Offsets offsets{};

    // Splits t into count equal parts and goes in a straight line from one angle to the next: with
    // count 4 and t = 0.625, pos is 2.5, halfway from offsets[1] to offsets[2].
    void operator()(float t) {
        if (!std::exchange(begun, true)) Begin();
        const size_t n = static_cast<size_t>(count);
        float pos = t * static_cast<float>(n);
        // At t = 1 pos equals n, so the index is held at the last shake; frac is then 1 and the
        // rotation lands back on origin.
        size_t i = std::min(n - 1, static_cast<size_t>(pos));
        float prev = i == 0 ? 0 : offsets[i - 1];
        float frac = pos - static_cast<float>(i);
        go->SetLocalRotation(origin + prev + (offsets[i] - prev) * std::min(1.0f, frac));
    }
    // Runs at the first step, not when the tween is made, so its random draws take their place in
    // the seeded sequence then.
    void Begin() {
        origin = go->LocalRotation();
        // Only the vector has resize; the array already has its fixed room.
        if constexpr (requires { offsets.resize(0); }) offsets.resize(static_cast<size_t>(count));
        float direction = 1;
        // With randomness 90 a draw below 135 out of 180 switches sides, so about three in four
        // do. Fading over 5 shakes gives 1, 0.75, 0.5 and 0.25 before the closing 0.
        for (int i = 0; i < count - 1; ++i) {
            float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
            // Alternate sides; randomness may keep the same side for a shake.
            if (Random::Range(0.0f, 180.0f) < 180.0f - randomness * 0.5f) direction = -direction;
            offsets[static_cast<size_t>(i)] = direction * strength * fade * Random::Range(0.5f, 1.0f);
        }
        offsets[static_cast<size_t>(count - 1)] = 0;
    }
};
constexpr int kInlineShakes = 8;
} // namespace

TweenHandle DOShakeRotation(GameObject* go, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    // At least one angle away and one back to 0: vibrato 10 over 0.1 s rounds to 1 and is raised
    // to 2.
    int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    TweenRunner& tweens = World::Current().tweens;
    if (count <= kInlineShakes)
        return tweens
            .Add(go->Id(), duration, nullptr,
                 Shake<std::array<float, kInlineShakes>>{go, count, strength, randomness, fadeOut})
            .SetEase(Ease::Linear);
    // Linear replaces the default OutQuad, so the shakes are evenly spaced in time.
    return tweens
        .Add(go->Id(), duration, nullptr, Shake<std::vector<float>>{go, count, strength, randomness, fadeOut})
        .SetEase(Ease::Linear);
}

} // namespace engine
