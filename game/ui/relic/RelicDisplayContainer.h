#pragma once
// One cell showing a relic, an element or an overall upgrade, in the mode of the source that is
// set (tested in this order):
//   held       a relic or element entry of the run (the battle screen's display): its icon and
//              count; the count badge only above 1
//   library    a relic record (the title's library): icon and text once the save has seen it
//              taken, dark with "?????" until then
//   overall    an overall-upgrade entry of the run: its icon and count; the badge only above 1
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

    static constexpr float kLibraryIconLength = 100;
    static constexpr const char* kLockedText = "?????";

    engine::Ref<engine::ui::Image> containerImage; // the frame; absent: the cell's own image
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> countText; // held and overall modes; may be absent
    // The sources, copied: the battle display is rebuilt after every change of the registers.
    RelicWithCount relicWithCount;
    std::shared_ptr<const RelicDataSO> relicDataSO; // library mode
    engine::Ref<engine::ui::Text> contentText;      // library mode
    bool picked = false;                            // library mode: the relic was ever taken
    BreathOverallUpgradeWithCount breathOverallUpgradeWithCount;

    void SetRelicDataSOWithCount(const RelicWithCount& entry);
    void SetRelicDataSO(std::shared_ptr<const RelicDataSO> relic);
    void SetBreathOverallUpgradeWithCount(const BreathOverallUpgradeWithCount& entry);
    void ShowContainer();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowCount(int32_t count);
    void ShowLibrary(const RelicDataSO& relic);
};

} // namespace game
