#pragma once
// The run's breath levels: a breath's level is the number of times its record was picked in this
// run (0 when never). Breaths read their level from here at every refresh. The register may be
// preset in the scene (`upgradeSingleList`) or from the command line (`--breaths`), before the
// breaths' first refresh.

#include "engine/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class ContentStore;
}

namespace game {

// One entry of the register.
struct UpgradeSingle {
    std::string upgradeString; // content key of a breath record
    int32_t upgradeLevel = 1;  // times picked in this run, from 1 up

    void VisitFields(engine::FieldVisitor& v);
};

class UpgradeManager : public engine::Component {
public:
    GAME_COMPONENT(UpgradeManager)

    static engine::Ref<UpgradeManager> instance;

    std::vector<UpgradeSingle> upgradeSingleList; // in order of first pick; entries are never removed
    int32_t upgradeMaxLevel = 8;
    // No breath goes past this level, from a preset or from picks.
    static constexpr int32_t kLevelCeiling = 99;

    // The entry that last reached the top level; nullptr before any has. Read by the overall-upgrade
    // offer, which draws from that breath's type.
    const UpgradeSingle* currentReachedMaxLevelUpgradeSingle() const;

    // Records one pick of the breath with this key, then recomputes the run modifiers and refreshes
    // every breath. Reaching the top level exactly starts the top-level sequence.
    void AddUpgrade(const std::string& key);
    // The level recorded for `key` (exact match), 0 when there is none.
    int32_t GetUpgradeLevel(std::string_view key) const;
    // Starts the top-level sequence: 0.25 s of real time later the overall-upgrade offer opens.
    void ReachedMaxLevel();

    // "water 1=3,water 8=2" → levels by key. Every key must name a breath record of `store` and
    // every level be a whole number from 1 to 99; otherwise the text says which one is wrong.
    static std::string ParsePreset(std::string_view text, engine::ContentStore& store,
                                   std::vector<std::pair<std::string, int32_t>>& out);
    // Sets each key's level, adding the entries that are missing.
    void Preset(const std::vector<std::pair<std::string, int32_t>>& levels);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co ReachedMaxLevelUpgradeIE();
    int32_t currentReachedMaxLevelIndex_ = -1; // into upgradeSingleList
};

} // namespace game
