#pragma once
// The training house: its slots, the chooser that sends a character, and what they show. The
// training itself ends at the next start of the title scene.

#include "engine/Component.h"
#include "game/data/CharacterDataSO.h"

#include <memory>
#include <vector>

namespace game {

class ChooseTrainingCharacterPanel;
class TrainingCharacterChooseContainer;
class TrainingSlot;

class TrainingPanel : public engine::Component {
public:
    GAME_COMPONENT(TrainingPanel)

    static engine::Ref<TrainingPanel> instance;

    engine::Ref<ChooseTrainingCharacterPanel> chooseTrainingCharacterPanel;
    std::vector<std::shared_ptr<const CharacterDataSO>> currentTrainingCharacterList; // store order
    engine::Ref<TrainingSlot> trainingSlotPrefab; // under the slots' layout parent; kept inactive
    std::vector<engine::Ref<TrainingSlot>> trainingSlotList;
    int trainingSlotCountMax = 1;

    void ShowPanel();
    void GetTrainingCharacterList();
    void OpenChooseTrainingCharacterPanel();
    void ChooseTrainingContainer(TrainingCharacterChooseContainer* container);
    void CloseChooser();

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
