#pragma once
// One place in the training house: the character training there, or "选择" on white when one more
// may go, on grey when sending another would leave no character free to play.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CharacterDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class TrainingSlot : public ContainerBase {
public:
    GAME_COMPONENT(TrainingSlot)

    std::shared_ptr<const CharacterDataSO> characterDataSO;
    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;
    bool hasEmptyTrainingSlot = false;

    // One more trainee must still leave an unlocked character free to play.
    static bool CanSendAnother(size_t trainingCount, size_t unlockedCount) {
        return trainingCount + 1 < unlockedCount;
    }

    void SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record);
    void ShowSlot();
    void OnPointerDown() override;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
