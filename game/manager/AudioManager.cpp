#include "game/manager/AudioManager.h"

#include "engine/Audio.h"

#include <string>

namespace game {

void AudioManager::PlayClip(std::string_view name) {
    // Sounds play on every hit and pickup: one key buffer, reused, keeps that free of allocations.
    static std::string key;
    key.assign("Audio/");
    key += name;
    engine::Audio::PlayClip(key);
}

} // namespace game
