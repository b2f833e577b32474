#pragma once
// The run's overall upgrades (type-wide damage, speed and range bonuses earned when a breath reaches
// its top level) with how often each was taken; the run modifiers read the counts by key.

#include "engine/Component.h"
#include "game/data/BreathOverallUpgradeDataSO.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

struct BreathOverallUpgradeWithCount {
    std::shared_ptr<const BreathOverallUpgradeDataSO> breathOverallUpgradeDataSO;
    int32_t count = 1; // times taken in this run, from 1 up
};

class BreathOverallUpgradeManager : public engine::Component {
public:
    GAME_COMPONENT(BreathOverallUpgradeManager)

    static engine::Ref<BreathOverallUpgradeManager> instance;

    std::vector<BreathOverallUpgradeWithCount> breathOverallUpgradeWithCountList; // by first taking

    // Takes an overall upgrade: counts it, recomputes the run modifiers and refreshes the breaths.
    void AddUpgradeOverall(const std::shared_ptr<const BreathOverallUpgradeDataSO>& record);
    // How often the overall upgrade with exactly this key was taken; 0 when never.
    int32_t GetBreathOverallUpgradeLevel(std::string_view key) const;

    void Awake() override { instance = this; }

private:
    void ShowRelicDisplay();
};

} // namespace game
