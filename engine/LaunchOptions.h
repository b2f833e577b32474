#pragma once
// What the command line asked of the game itself: the debug switches. The rest of the command line
// belongs to the platform layer that runs the loop.

#include <functional>
#include <set>
#include <string>

namespace engine {

struct LaunchOptions {
    std::set<std::string, std::less<>> debugSwitches; // DebugManager field names

    static LaunchOptions& Current();
};

} // namespace engine
