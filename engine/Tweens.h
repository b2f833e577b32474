#pragma once
// The tweens the game uses, each bound to the object it moves: scale, position, rotation shake,
// colour, any float (such as a volume), a rectangle's size and a camera's size.

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

#include <functional>
#include <memory>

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
TweenHandle DOFloat(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration);

// Any component with a `color` field (sprites, images, texts).
template <class T>
TweenHandle DOColor(T* target, Color to, float duration) {
    auto from = std::make_shared<Color>();
    return World::Current().tweens.Add(
        target->Id(), duration, [target, from] { *from = target->color; },
        [target, from, to](float t) { target->color = Color::Lerp(*from, to, t); });
}

template <class T>
TweenHandle DOFade(T* target, float alpha, float duration) {
    auto from = std::make_shared<float>();
    return World::Current().tweens.Add(
        target->Id(), duration, [target, from] { *from = target->color.a; },
        [target, from, alpha](float t) { target->color.a = *from + (alpha - *from) * t; });
}

// Any component with a `sizeDelta` field (rectangle transforms).
template <class T>
TweenHandle DOSizeDelta(T* target, Vector2 to, float duration) {
    auto from = std::make_shared<Vector2>();
    return World::Current().tweens.Add(
        target->Id(), duration, [target, from] { *from = target->sizeDelta; },
        [target, from, to](float t) { target->sizeDelta = *from + (to - *from) * t; });
}

// Any component with an `orthographicSize` field (cameras).
template <class T>
TweenHandle DOOrthoSize(T* target, float to, float duration) {
    auto from = std::make_shared<float>();
    return World::Current().tweens.Add(
        target->Id(), duration, [target, from] { *from = target->orthographicSize; },
        [target, from, to](float t) { target->orthographicSize = *from + (to - *from) * t; });
}

} // namespace engine
