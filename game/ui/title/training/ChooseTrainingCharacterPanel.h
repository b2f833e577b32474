#pragma once
// The chooser of the character to train: one cell per unlocked character, over a backdrop that
// closes it when tapped, with a close button; Escape does the same. Closing sends nobody.

#include "engine/Component.h"

#include <vector>

namespace game {

class TrainingCharacterChooseContainer;

class ChooseTrainingCharacterPanel : public engine::Component {
public:
    GAME_COMPONENT(ChooseTrainingCharacterPanel)

    engine::Ref<TrainingCharacterChooseContainer> trainingCharacterChooseContainerPrefab; // kept inactive
    std::vector<engine::Ref<TrainingCharacterChooseContainer>> trainingCharacterChooseContainerList;

    void SpawnContainers();
    void CloseButtonClick();

    // Rebuilt at every opening, so a character sent a moment ago is offered as training.
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(ChooseTrainingCharacterPanel, CloseButtonClick))
};

} // namespace game
