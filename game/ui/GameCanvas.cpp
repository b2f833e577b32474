#include "game/ui/GameCanvas.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/GameManager.h"
#include "game/ui/pause/PausePanel.h"

namespace game {

GAME_REGISTER_COMPONENT(GameCanvas);

engine::Ref<GameCanvas> GameCanvas::instance;

engine::GameObject* GameCanvas::Parent() {
    GameCanvas* canvas = instance.Get();
    return canvas ? canvas->gameObject() : nullptr;
}

bool GameCanvas::CloseAndResume(engine::Component* panel) {
    if (!panel || !panel->IsAlive()) return false;
    engine::World::Current().Destroy(panel->gameObject());
    if (GameManager* gm = GameManager::instance.Get()) gm->GameUnpause();
    return true;
}

bool GameCanvas::CanPause() {
    // Without these guards a press under an open choice panel let Resume run the game beneath
    // it, and two presses made two pause panels.
    const GameManager* gm = GameManager::instance.Get();
    return engine::Time::TimeScale() != 0 && !PausePanel::instance && GameManager::RunIsIdle() &&
           !(gm && gm->choicePanels.AnyOpen()) && !SceneChangeLogic::Changing();
}

void GameCanvas::PauseButtonClick() {
    if (!CanPause()) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->GamePause();
    PausePanel::NewPausePanel();
}

} // namespace game
