/*
 * Reads the round count from the live save, or 0 without one; the mark shows at start while it is
 * 0 and goes on press.
 */
#include "game/ui/title/StartButton.h"

#include "game/save/GameFileManager.h"

namespace game {

GAME_REGISTER_COMPONENT(StartButton);

int StartButton::RoundIndex() {
    const GameFileManager* save = GameFileManager::Live();
    return save ? save->currentGameFile.roundIndex : 0;
}

void StartButton::Start() {
    if (RoundIndex() == 0) ShowRemindMark();
}

void StartButton::OnPointerDown() {
    ContainerBase::OnPointerDown();
    HideRemindMark();
}

} // namespace game
