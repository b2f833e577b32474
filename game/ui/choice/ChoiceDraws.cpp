/*
 * Works out what the choice panels offer from the lists passed in, without reading the scene or
 * the save. The candidate functions filter those lists and keep their order. Each overload that
 * returns a list forwards to the one that fills `out`, so both follow the same rule. The draw
 * templates then take cells from such a list at random, through RandomIndex.
 */
#include "game/ui/choice/ChoiceDraws.h"

#include "engine/Random.h"

#include <algorithm>

namespace game {

float ChoiceDraws::BreathDrawChance(int32_t playerLevel) {
    // The chance falls by 0.06 a level down to a floor: level 8 gives 0.52, while level 9 would
    // give 0.46 and is raised to 0.5.
    return std::max(1.0f - 0.06f * static_cast<float>(playerLevel), 0.5f);
}

UpgradeRecords ChoiceDraws::BreathCandidates(const UpgradeRecords& all, const UpgradeRecords& activeBreaths,
                                             const std::function<bool(const UpgradeDataSO&)>& unlocked) {
    UpgradeRecords out;
    BreathCandidates(all, activeBreaths, unlocked, out);
    return out;
}

void ChoiceDraws::BreathCandidates(const UpgradeRecords& all, const UpgradeRecords& activeBreaths,
                                   const std::function<bool(const UpgradeDataSO&)>& unlocked,
                                   UpgradeRecords& out) {
    // At the cap neither the ban nor the unlock test applies: a held breath stays on offer.
    if (static_cast<int32_t>(activeBreaths.size()) >= kMaxActiveBreaths) {
        out.assign(activeBreaths.begin(), activeBreaths.end());
        return;
    }
    // `out` must be another list than `all`, which would be emptied here before it is read.
    out.clear();
    for (const auto& r : all)
        if (r && r->thisUpgradeType == UpgradeType::Breath && !r->ban && unlocked(*r)) out.push_back(r);
}

UpgradeRecords ChoiceDraws::ElementCandidates(const UpgradeRecords& all) {
    UpgradeRecords out;
    ElementCandidates(all, out);
    return out;
}

void ChoiceDraws::ElementCandidates(const UpgradeRecords& all, UpgradeRecords& out) {
    out.clear();
    for (const auto& r : all)
        if (r && r->thisUpgradeType == UpgradeType::Element) out.push_back(r);
}

std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>
ChoiceDraws::OverallCandidates(const std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>& all,
                               BreathType type) {
    std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>> out;
    for (const auto& r : all)
        if (r && r->thisBreathType == type) out.push_back(r);
    return out;
}

int ChoiceDraws::RandomIndex(int count) {
    // The result indexes a list of `count` entries, so `count` must be above 0; DrawUpToThree
    // ensures that by stopping at an empty list.
    return engine::Random::Range(0, count);
}

} // namespace game
