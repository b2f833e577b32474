#pragma once
// Everything the engine keeps for the whole process, in one place. The game reads these through
// the usual accessors (World::Current, ContentStore::Current, PrefStore::Current, Random, Input,
// LaunchOptions::Current, Audio); only this struct holds them. Set-up goes through engine::Session
// (engine/Session.h), which main, the test scenarios and the benchmarks share.
//
//   world     the world being run: set by World's constructor, restored by its destructor
//   content   the content store templates and scenes are read from (nullptr: none)
//   prefs     the preference store the save goes to (nullptr: progress stays in memory)
//   audio     the sound backend (nullptr: the silent one) and the music state behind the facade
//   input     what the player does this frame, filled by the platform
//   launch    the command line's switches for the game itself
//   random    the state of the one random source, so that a seed replays a run
//   textMeasurer  how interface text is measured: the platform's fonts, or nullptr for an estimate
//
// The design's own `instance` handles (GameManager::instance and the like) are not kept here: they
// are weak handles into the current world and read as null in any other.

#include "engine/Input.h"
#include "engine/LaunchOptions.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;
class ContentStore;
class PrefStore;
class World;

struct Context {
    World* world = nullptr;
    ContentStore* content = nullptr;
    PrefStore* prefs = nullptr;
    // When each voice of one clip ends and when the last one started, in real seconds of `world`.
    struct ClipVoices {
        double ends[3] = {};
        double lastStart = -1e9;
        uint64_t world = 0;
    };
    struct AudioState {
        AudioBackend* backend = nullptr;
        float musicVolume = 1;  // the fades' own volume
        float musicLevel = 1;   // the player's music setting
        float effectsLevel = 1; // the player's effects setting
        std::string currentMusic;
        std::map<std::string, ClipVoices, std::less<>> voices; // by the key as the game wrote it
    } audio;
    InputState input;
    LaunchOptions launch;
    uint32_t random[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x8AED2A6Bu}; // xoshiro128**
    Vector2 (*textMeasurer)(std::string_view text, int fontSize, float wrapWidth) = nullptr;
};

// The process's one context. Inline, because nearly every accessor goes through it: World::Current
// and every handle's Get() several times per monster per frame.
inline Context& TheContext() {
    static Context context;
    return context;
}

} // namespace engine
