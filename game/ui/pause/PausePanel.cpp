/*
 * Closes the pause panel through GameCanvas and then acts on the chosen button. Restart and title
 * go on to GameManager only when CloseAndResume reports success, so a refused press starts no
 * scene change.
 */
#include "game/ui/pause/PausePanel.h"

#include "engine/GameObject.h"
#include "game/manager/GameManager.h"
#include "game/ui/GameCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(PausePanel);

engine::Ref<PausePanel> PausePanel::instance;

PausePanel* PausePanel::NewPausePanel() {
    return Prefabs::Clone<PausePanel>("Prefab/UI/pausePanel", GameCanvas::Parent());
}

void PausePanel::ResumeButtonClick() {
    // The result is ignored because nothing follows the close.
    GameCanvas::CloseAndResume(this);
}

void PausePanel::RestartButtonClick() {
    if (!GameCanvas::CloseAndResume(this)) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->RestartGame();
}

void PausePanel::BackButtonClick() {
    if (!GameCanvas::CloseAndResume(this)) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->BackToTitle();
}

} // namespace game
