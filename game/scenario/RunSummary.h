#pragma once
// The one line every headless run ends with, so a script can tell how far the run got.

#include <string>

namespace game {

// "run: time=SECONDS kills=N level=N feathers=N state=Idle|Win|Lose", read from the live managers
// (0 and Idle for any that is missing).
std::string RunSummaryLine();

} // namespace game
