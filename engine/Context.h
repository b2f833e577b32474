#pragma once
// Everything the engine keeps for the whole process, in one place. The game reads these through
// the usual accessors (World::Current, ContentStore::Current, PrefStore::Current, Random, Input,
// LaunchOptions::Current, Audio); only this struct holds them. Set-up goes through engine::Session
// (engine/Session.h), which main, the test scenarios and the benchmarks share.
//
//   world     the world being run: set by World's constructor, restored by its destructor
//   objects   that world's id table, beside it, so that a handle's Get() reads it without a call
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
//
// What belongs to one world is kept by that world, not here, so that worlds made one after another
// in one process (every test does that) never see each other's state: its objects, clocks and
// per-type lists, and through World::State<T>() the interface's pointer states (EventSystem), the
// clips' voices (Audio) and the root-canvas buffer of the interface passes (UiSystem). What is
// worked out from one content store's files stays with that store (ContentStore::Cache<T>(): the
// images' pixel sizes). The content store's built templates belong to one world and are made anew
// in the next.
//
// Left as plain function-local buffers on purpose, since they hold nothing between two calls and
// name no object of any world: the stripped text of MeasureText (TextMetrics.cpp) and the bullets'
// nested monster lists (ScratchList in game/bullet/Bullet.cpp). Process-wide registries that only
// ever grow (world serials, component and state type indices, the component and record factories)
// stay where they are too.

#include "engine/Input.h"
#include "engine/LaunchOptions.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AudioBackend;
class ContentStore;
struct ObjectTable;
class PrefStore;
class World;

struct Context {
    World* world = nullptr;
    const ObjectTable* objects = nullptr;
    ContentStore* content = nullptr;
    PrefStore* prefs = nullptr;
    struct AudioState {
        AudioBackend* backend = nullptr;
        float musicVolume = 1;  // the fades' own volume
        float musicLevel = 1;   // the player's music setting
        float effectsLevel = 1; // the player's effects setting
        std::string currentMusic;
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
