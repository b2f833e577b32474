#pragma once
// The run's relics and elements with how often each was taken. Relic effects are fixed in code by
// key (the run modifiers read the counts); elements are the type-wide bonuses picked on level-up.

#include "engine/Component.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace game {

// One entry of the register; exactly one of the two records is set in an entry the register makes.
struct RelicWithCount {
    std::shared_ptr<const RelicDataSO> relicDataSO;            // a relic entry
    std::shared_ptr<const UpgradeDataSO> elementUpgradeDataSO; // an element entry
    int32_t count = 1;                                         // times taken in this run, from 1 up
};

class RelicManager : public engine::Component {
public:
    GAME_COMPONENT(RelicManager)

    static engine::Ref<RelicManager> instance;

    std::vector<RelicWithCount> relicWithCountList; // in order of first taking

    // Takes a relic: counts it, recomputes the run modifiers, refreshes the breaths and the player.
    void AddRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic);
    // Takes an element: counts it and recomputes the run modifiers. Breaths keep their refreshed
    // numbers until the next refresh, while bullets read the new bonus as they are made.
    void AddElementDataSO(const std::shared_ptr<const UpgradeDataSO>& element);
    // How often the relic or element with exactly this key was taken; 0 when never.
    int32_t GetRelicLevel(std::string_view key) const;
    int32_t GetElementLevel(std::string_view key) const;

    void Awake() override { instance = this; }

private:
    void ShowRelicDisplay();
};

} // namespace game
