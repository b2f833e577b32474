#pragma once
// One cell of the overall-upgrade offer: the upgrade's icon in its breath type's frame and its text.
// It takes a press at once.

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/ui/ContainerBase.h"

#include <memory>

namespace game {

class BreathOverallUpgradeContainer : public ContainerBase {
public:
    GAME_COMPONENT(BreathOverallUpgradeContainer)

    static constexpr float kIconLength = 150;

    std::shared_ptr<const BreathOverallUpgradeDataSO> breathOverallUpgradeDataSO;
    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> contentText;

    void SetDataSO(const std::shared_ptr<const BreathOverallUpgradeDataSO>& record);
    void ShowContainer();

    void OnPointerDown() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
