/*
 * Opens the end panel of a lost run, hangs the settlement block on it at Start and hands both
 * buttons to GameManager. Without a manager a press does nothing.
 */
#include "game/ui/pause/GameLosePanel.h"

#include "game/manager/GameManager.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(GameLosePanel);

GameLosePanel* GameLosePanel::NewGameLosePanel() {
    return Prefabs::Clone<GameLosePanel>("Prefab/UI/gameLosePanel", GameCanvas::Parent());
}

void GameLosePanel::Start() {
    // The result is not needed: without a block the buttons still work.
    GameSettlePanel::AttachTo(gameObject());
}

void GameLosePanel::RestartButtonClick() {
    if (GameManager* gm = GameManager::instance.Get()) gm->RestartGame();
}

void GameLosePanel::BackButtonClick() {
    if (GameManager* gm = GameManager::instance.Get()) gm->BackToTitle();
}

} // namespace game
