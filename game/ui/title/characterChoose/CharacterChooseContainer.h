#pragma once
// One character of the title's chooser: its portrait, bright when unlocked and a black silhouette
// when not, the "new" mark while it is newly unlocked, and a "训练中" label while it trains.

#include "engine/ui/Image.h"
#include "game/data/CharacterDataSO.h"
#include "game/ui/ContainerBase.h"
#include "game/ui/TextSingle.h"

#include <memory>

namespace game {

class CharacterChooseContainer : public ContainerBase {
public:
    GAME_COMPONENT(CharacterChooseContainer)

    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> characterIconImage;
    std::shared_ptr<const CharacterDataSO> characterDataSO;
    bool unlocked = false;
    bool training = false;
    engine::Ref<TextSingle> trainingText;

    void SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record);
    void ShowContainer();
    void SetChoose(bool choosed);
    void OnPointerDown() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
