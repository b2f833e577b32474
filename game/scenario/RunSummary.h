#pragma once
// The one line every headless run ends with, so a script can tell how far the run got.

#include <string>

namespace game {

// "run: time=SECONDS kills=N level=N feathers=N state=Idle|Win|Lose breaths={KEY:LEVEL, ...}
// relics={KEY:COUNT, ...}", read from the live managers (0, Idle and {} for any that is missing).
// The relics list holds relics, elements and overall upgrades, as the battle screen shows them.
std::string RunSummaryLine();

} // namespace game
