#pragma once
// One unlocked character offered for training: portrait, name and how many of its training
// breaths it knows; a character already training says so and cannot be sent again.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CharacterDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class TrainingCharacterChooseContainer : public ContainerBase {
public:
    GAME_COMPONENT(TrainingCharacterChooseContainer)

    std::shared_ptr<const CharacterDataSO> characterDataSO;
    bool training = false;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;

    void SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record);
    void ShowContainer();
    void OnPointerDown() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
