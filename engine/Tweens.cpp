#include "engine/Tweens.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

TweenHandle DOScale(GameObject* go, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return World::Current().tweens.Add(
        go->Id(), duration, [go, from] { *from = go->LocalScale(); },
        [go, from, to](float t) { go->SetLocalScale(Vector3::LerpUnclamped(*from, to, t)); });
}

TweenHandle DOScale(GameObject* go, float to, float duration) {
    return DOScale(go, Vector3(to, to, to), duration);
}

TweenHandle DOLocalMove(GameObject* go, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return World::Current().tweens.Add(
        go->Id(), duration, [go, from] { *from = go->LocalPosition(); },
        [go, from, to](float t) { go->SetLocalPosition(Vector3::LerpUnclamped(*from, to, t)); });
}

TweenHandle DOMove(GameObject* go, Vector3 to, float duration) {
    auto from = std::make_shared<Vector3>();
    return World::Current().tweens.Add(
        go->Id(), duration, [go, from] { *from = go->Position(); },
        [go, from, to](float t) { go->SetPosition(Vector3::LerpUnclamped(*from, to, t)); });
}

TweenHandle DOShakeRotation(GameObject* go, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    struct Shake {
        float origin = 0;
        std::vector<float> offsets; // one target angle per shake, the last back at 0
    };
    auto shake = std::make_shared<Shake>();
    int count = std::max(2, static_cast<int>(std::lround(vibrato * duration)));
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    auto onStart = [go, shake, count, strength, randomness, fadeOut] {
        shake->origin = go->LocalRotation();
        shake->offsets.clear();
        float direction = 1;
        for (int i = 0; i < count - 1; ++i) {
            float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count - 1) : 1.0f;
            // Alternate sides; randomness may keep the same side for a shake.
            if (Random::Range(0.0f, 180.0f) < 180.0f - randomness * 0.5f) direction = -direction;
            shake->offsets.push_back(direction * strength * fade * Random::Range(0.5f, 1.0f));
        }
        shake->offsets.push_back(0);
    };
    auto apply = [go, shake](float t) {
        const auto& o = shake->offsets;
        float pos = t * static_cast<float>(o.size());
        size_t i = std::min(o.size() - 1, static_cast<size_t>(pos));
        float prev = i == 0 ? 0 : o[i - 1];
        float frac = pos - static_cast<float>(i);
        go->SetLocalRotation(shake->origin + prev + (o[i] - prev) * std::min(1.0f, frac));
    };
    return World::Current().tweens.Add(go->Id(), duration, onStart, apply).SetEase(Ease::Linear);
}

TweenHandle DOFloat(const Object* owner, std::function<float()> get, std::function<void(float)> set, float to,
                    float duration) {
    auto from = std::make_shared<float>();
    return World::Current().tweens.Add(
        owner ? owner->Id() : ObjectId{}, duration, [get, from] { *from = get(); },
        [set, from, to](float t) { set(*from + (to - *from) * t); });
}

} // namespace engine
