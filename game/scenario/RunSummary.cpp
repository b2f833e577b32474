#include "game/scenario/RunSummary.h"

#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/TempDataManager.h"
#include "game/player/PlayerLevelController.h"

#include <cstdio>

namespace game {

std::string RunSummaryLine() {
    const GameManager* gm = GameManager::instance.Get();
    const TempDataManager* tm = TempDataManager::instance.Get();
    const PlayerLevelController* plc = PlayerLevelController::instance.Get();
    const MoneyManager* mm = MoneyManager::instance.Get();
    const char* state = "Idle";
    if (gm && gm->thisGameState == GameManager::GameState::Win) state = "Win";
    if (gm && gm->thisGameState == GameManager::GameState::Lose) state = "Lose";
    char line[160];
    std::snprintf(line, sizeof line, "run: time=%.2f kills=%d level=%d feathers=%d state=%s",
                  gm ? static_cast<double>(gm->gameTimer) : 0.0, tm ? tm->killMonsterCount : 0,
                  plc ? plc->level : 0, mm ? mm->featherCount : 0, state);
    return line;
}

} // namespace game
