#include "game/manager/AudioManager.h"

#include "engine/Audio.h"

#include <string>

namespace game {

void AudioManager::PlayClip(std::string_view name) {
    std::string key = "Audio/";
    key += name;
    engine::Audio::PlayClip(key);
}

} // namespace game
