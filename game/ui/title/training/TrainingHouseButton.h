#pragma once
// The title's door to the training house, marked while finished training waits to be announced.

#include "game/ui/ContainerBase.h"

namespace game {

class TrainingHouseButton : public ContainerBase {
public:
    GAME_COMPONENT(TrainingHouseButton)

    void CheckIfTrainingResult();

    // A little after the scene starts, so that the title's own checks have ended training first.
    void Start() override;

    GAME_OPERATIONS(GAME_OP(TrainingHouseButton, CheckIfTrainingResult))
};

} // namespace game
