#pragma once
// The offer when a breath reaches its top level: the overall upgrades of that breath's type (all
// three, in random order). The player must take one: there is no redraw and no close button, so the
// run's choice queue never opens this panel without something to offer. Its cells take a press at
// once; the game resumes as soon as one is taken.

#include "engine/ui/Text.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/ui/PanelBase.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class BreathOverallUpgradeContainer;

class BreathOverallUpgradePanel : public PanelBase {
public:
    GAME_COMPONENT(BreathOverallUpgradePanel)

    static constexpr const char* kTemplate = "Prefab/UI/breathOverallUpgradePanel";

    static engine::Ref<BreathOverallUpgradePanel> instance; // the latest while it exists

    engine::Ref<BreathOverallUpgradeContainer> containerPrefab; // hidden; clones go under its parent
    std::vector<engine::Ref<BreathOverallUpgradeContainer>> containerList;
    // The breath that reached its top level, set by the creator; empty: the upgrade register's
    // latest such breath.
    std::string upgradeString;
    engine::Ref<engine::ui::Text> titleText; // the breath type's name

    static BreathOverallUpgradePanel* NewBreathOverallUpgradePanel();
    // The overall upgrades offered for the type of the breath `upgradeString` (empty: the register's
    // latest breath at its top level); empty when there is no such breath or nothing for its type.
    static std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>
    Offer(const std::string& upgradeString);
    static bool HasOffer(const std::string& upgradeString) { return !Offer(upgradeString).empty(); }

    void SpawnContainers();
    void ChooseContainer(BreathOverallUpgradeContainer* container);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
