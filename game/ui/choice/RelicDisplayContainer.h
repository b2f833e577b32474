#pragma once
// One cell showing a held thing, in the mode of the source that is set (tested in this order):
//   held       a relic or element entry: its icon and count; the count badge only above 1
//   library    a relic record: icon and text, dark with "?????" until the save has seen it taken
//   overall    an overall-upgrade entry: its icon and count; the badge only above 1
// The badge is the parent object of countText. No pointer reaction.

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/RelicDataSO.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/RelicManager.h"

#include <memory>

namespace game {

class RelicDisplayContainer : public engine::Component {
public:
    GAME_COMPONENT(RelicDisplayContainer)

    static constexpr const char* kUnknownText = "?????";

    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> countText;
    // The sources, copied: the display is rebuilt after every change of the registers.
    RelicWithCount relicWithCount;
    std::shared_ptr<const RelicDataSO> relicDataSO;
    engine::Ref<engine::ui::Text> contentText;
    bool picked = false;
    BreathOverallUpgradeWithCount breathOverallUpgradeWithCount;

    void SetRelicDataSOWithCount(const RelicWithCount& entry);
    void SetRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic);
    void SetBreathOverallUpgradeWithCount(const BreathOverallUpgradeWithCount& entry);
    void ShowContainer();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowCount(int32_t count);
};

} // namespace game
