#pragma once
// What the game and the page around it tell each other in the browser (nothing elsewhere): the
// page learns which scene is showing (it keeps the screen awake during a fight), and the game
// learns that the page was hidden (a phone's app switcher, a closed tab), when whatever must be
// kept has to be written at once: the page stores the save folder right after.

#include <functional>
#include <string>

namespace platform {

// Tells the page the scene now showing, once per change.
void TellPageScene(const std::string& scene);

// Runs `handler` each time the page is hidden, before the page stores the save folder.
void OnPageHidden(std::function<void()> handler);

// The middle of an active interface object on the canvas ("x,y" in canvas pixels, y down), found
// by its name and then a path below it ("pausePanel/card/resumeButton"; "*" takes the first child
// showing, as in "upgradeChoosePanel/card/cells/*"); "" when none shows.
std::string InterfaceCentre(const std::string& path);

} // namespace platform
