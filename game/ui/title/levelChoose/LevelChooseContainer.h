#pragma once
// One level of the title's chooser: its picture, bright when unlocked and black when not, with the
// "new" mark while it is newly unlocked. Its caption names the level, or says how a locked one is
// unlocked.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/LevelDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class LevelChooseContainer : public ContainerBase {
public:
    GAME_COMPONENT(LevelChooseContainer)

    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    std::shared_ptr<const LevelDataSO> levelDataSO;
    bool unlocked = false;
    engine::Ref<engine::ui::Text> captionText; // may be absent

    void SetLevelDataSO(std::shared_ptr<const LevelDataSO> record);
    void ShowContainer();
    void SetChoose(bool choose);
    void OnPointerDown() override;

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
