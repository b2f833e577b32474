#pragma once
// What the command line asked of the game itself: the debug switches, the breath levels a run
// starts with and how choice panels are answered without a player. The rest of the command line
// belongs to the platform layer that runs the loop.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// How runs without a player answer the choice panels: Unset leaves it to the runner (headless runs
// and scenarios choose Random), Off waits for presses, First takes the top cell, Random a seeded
// random cell, Prefer what the automatic player likes best (a breath it holds, then a new breath,
// then an element; a seeded random one among equals).
enum class AutoChoose { Unset, Off, First, Random, Prefer };

struct LaunchOptions {
    std::set<std::string, std::less<>> debugSwitches; // DebugManager field names
    // Breath keys with the level each run's upgrade register starts at (checked against the content).
    std::vector<std::pair<std::string, int32_t>> breathLevels;
    AutoChoose autoChoose = AutoChoose::Unset;

    static LaunchOptions& Current();
};

} // namespace engine
