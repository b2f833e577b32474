#pragma once
// The one line every headless run ends with, so a script can tell how far the run got.

#include <string>

namespace game {

// "run: time=SECONDS kills=N level=N feathers=N state=Idle|Win|Lose breaths={KEY:LEVEL, ...}
// relics={KEY:COUNT, ...}", read from the live managers (0, Idle and {} for any that is missing).
// The relics list holds relics, elements and overall upgrades, as the battle screen shows them.
// Once the battle scene is left, the line is the run that was played in it (until the next run
// leaves its own), not the title's empty counters.
std::string RunSummaryLine();

// Keeps the line of the run in the battle scene now, as it leaves; called before the scene goes.
void RememberRunSummary();

} // namespace game
