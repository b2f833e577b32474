/*
 * Looks at the save's trainingResultList shortly after the start and shows the remind mark if it
 * holds anything.
 */
#include "game/ui/title/training/TrainingHouseButton.h"

#include "game/save/GameFileManager.h"

namespace game {

GAME_REGISTER_COMPONENT(TrainingHouseButton);

void TrainingHouseButton::Start() {
    // The method is named by a string, so renaming it means changing this text too.
    Invoke("CheckIfTrainingResult", 0.15f);
}

void TrainingHouseButton::CheckIfTrainingResult() {
    const GameFileManager* save = GameFileManager::Live();
    if (save && !save->currentGameFile.trainingResultList.empty()) ShowRemindMark();
}

} // namespace game
