#pragma once
// The tweens the game uses, each bound to the object it moves: scale, position, rotation shake,
// colour, any float (such as a volume), a rectangle's size and a camera's size.

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

#include <utility>

namespace engine {

TweenHandle DOScale(GameObject* go, Vector3 to, float duration);
TweenHandle DOScale(GameObject* go, float to, float duration);
TweenHandle DOLocalMove(GameObject* go, Vector3 to, float duration);
TweenHandle DOMove(GameObject* go, Vector3 to, float duration);
// Shakes the rotation about z and returns it to where it was: `vibrato` shakes per second,
// `randomness` (0 to 180 degrees) how far each shake may turn from the previous direction, with the
// strength fading out over the duration when `fadeOut` is set.
TweenHandle DOShakeRotation(GameObject* go, float duration, float strength = 90, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
// A float that the caller reads and writes, bound to `owner`'s lifetime.
template <class Get, class Set>
TweenHandle DOFloat(const Object* owner, Get get, Set set, float to, float duration) {
    return World::Current().tweens.Add(owner ? owner->Id() : ObjectId{}, duration, nullptr,
                                       [get, set, to, from = 0.0f, begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = get();
                                           set(from + (to - from) * t);
                                       });
}

// Any component with a `color` field (sprites, images, texts).
template <class T>
TweenHandle DOColor(T* target, Color to, float duration) {
    return World::Current().tweens.Add(target->Id(), duration, nullptr,
                                       [target, to, from = Color(), begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = target->color;
                                           target->color = Color::Lerp(from, to, t);
                                       });
}

template <class T>
TweenHandle DOFade(T* target, float alpha, float duration) {
    return World::Current().tweens.Add(target->Id(), duration, nullptr,
                                       [target, alpha, from = 0.0f, begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = target->color.a;
                                           target->color.a = from + (alpha - from) * t;
                                       });
}

// Any component with a `sizeDelta` field (rectangle transforms).
template <class T>
TweenHandle DOSizeDelta(T* target, Vector2 to, float duration) {
    return World::Current().tweens.Add(target->Id(), duration, nullptr,
                                       [target, to, from = Vector2(), begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = target->sizeDelta;
                                           target->sizeDelta = from + (to - from) * t;
                                       });
}

// Any component with an `orthographicSize` field (cameras).
template <class T>
TweenHandle DOOrthoSize(T* target, float to, float duration) {
    return World::Current().tweens.Add(target->Id(), duration, nullptr,
                                       [target, to, from = 0.0f, begun = false](float t) mutable {
                                           if (!std::exchange(begun, true)) from = target->orthographicSize;
                                           target->orthographicSize = from + (to - from) * t;
                                       });
}

} // namespace engine
