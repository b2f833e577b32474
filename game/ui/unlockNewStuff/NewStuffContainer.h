#pragma once
// The one cell of an announcement: a new character, level or breath with its picture and name,
// and the confirm button that writes it into the save and moves its own panel on.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class NewStuffContainer : public ContainerBase {
public:
    GAME_COMPONENT(NewStuffContainer)

    // Exactly one of the three is set.
    std::shared_ptr<const CharacterDataSO> characterDataSO;
    std::shared_ptr<const LevelDataSO> levelDataSO;
    std::shared_ptr<const UpgradeDataSO> upgradeDataSO;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::GameObject> confirmButton; // focused for the keyboard as the cell shows

    void SetCharacterDataSO(std::shared_ptr<const CharacterDataSO> record);
    void SetLevelDataSO(std::shared_ptr<const LevelDataSO> record);
    void SetUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record);
    void ShowContainer();
    void ConfirmButtonClick();
    // True once confirmed: a second press of the same cell does nothing.
    bool Confirmed() const { return confirmed_; }

    void OnEnable() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(NewStuffContainer, ConfirmButtonClick))

private:
    bool confirmed_ = false;
};

} // namespace game
