#pragma once
// A breath's cell: its icon in the frame of its breath type. In battle it follows a breath, with a
// cooldown mask that is full right after the breath fires and empties as it recharges, and the
// breath's level; in the library it shows a breath record, dark with "?????" until it is unlocked.

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeDataSO.h"

#include <memory>

namespace game {

class BreathBase;
struct GameFile;

class BreathContainer : public engine::Component {
public:
    GAME_COMPONENT(BreathContainer)

    static constexpr float kBattleIconLength = 60;
    static constexpr float kLibraryIconLength = 100;
    static constexpr const char* kLockedText = "?????";

    engine::Ref<BreathBase> breathBase; // battle mode
    engine::Ref<engine::ui::Image> containerImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Slider> maskSlider;
    engine::Ref<engine::ui::Text> levelText;            // may be absent
    engine::Ref<engine::ui::Text> contentText;          // library mode
    std::shared_ptr<const UpgradeDataSO> upgradeDataSO; // library mode
    bool unlocked = false;

    void SetBreathBase(BreathBase* breath);
    void SetUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record);
    void ShowContainer();

    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void ShowBreath(const BreathBase& breath);
    void ShowRecord(const UpgradeDataSO& record);
    void SetFrame(BreathType type);
};

} // namespace game
