#include "game/manager/AudioManager.h"

namespace game {

void AudioManager::PlayClip(std::string_view) {}

} // namespace game
