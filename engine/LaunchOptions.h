#pragma once
// What the command line asked for, readable by the game (debug switches, seed, headless).

#include <cstdint>
#include <set>
#include <string>

namespace engine {

struct LaunchOptions {
    bool headless = false;
    uint64_t seed = 0;
    bool seedGiven = false;
    std::string scene;                   // empty: the default first scene
    std::set<std::string> debugSwitches; // DebugManager field names
    bool runUnfocused = false;

    static LaunchOptions& Current();
};

} // namespace engine
