#pragma once
// Sound effects by name: the one way the game plays a clip.

#include <string_view>

namespace game {

class AudioManager {
public:
    // Plays the clip "Audio/<name>" once; a missing clip plays nothing.
    static void PlayClip(std::string_view name);
};

} // namespace game
