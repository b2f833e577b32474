#pragma once
// What the command line asked of the game itself: the debug switches and the breath levels a run
// starts with. The rest of the command line belongs to the platform layer that runs the loop.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LaunchOptions {
    std::set<std::string, std::less<>> debugSwitches; // DebugManager field names
    // Breath keys with the level each run's upgrade register starts at (checked against the content).
    std::vector<std::pair<std::string, int32_t>> breathLevels;

    static LaunchOptions& Current();
};

} // namespace engine
