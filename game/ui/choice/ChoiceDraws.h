#pragma once
// What the choice panels offer, as plain functions of their inputs: the breath-or-element roll of a
// level-up, the candidates of each kind of draw, and the draw of up to three different cells. The
// panels gather the inputs (records, the player's level, the active breaths, the save record) and
// show the result; tests and benchmarks call these without a scene.

#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

using UpgradeRecords = std::vector<std::shared_ptr<const UpgradeDataSO>>;

class ChoiceDraws {
public:
    static constexpr int kCells = 3;
    // With this many active breaths a breath draw offers only the held ones.
    static constexpr int32_t kMaxActiveBreaths = 6;

    // The chance that a level-up draws breaths rather than elements: max(1 - 0.06 level, 0.5), in
    // 32-bit float (0.94 at level 1, 0.70 at 5, 0.5 from 9 on).
    static float BreathDrawChance(int32_t playerLevel);

    // A breath draw's candidates. Below six active breaths: every breath record, in store order, that
    // is unlocked and not banned (held breaths included, whatever their level); from six on: exactly
    // the active breaths' records, in the breath holder's order.
    static UpgradeRecords BreathCandidates(const UpgradeRecords& all, const UpgradeRecords& activeBreaths,
                                           const std::function<bool(const UpgradeDataSO&)>& unlocked);
    // An element draw's candidates: every element record, in store order, with no other filter.
    static UpgradeRecords ElementCandidates(const UpgradeRecords& all);
    // The same two into `out` (emptied first), which keeps its room from one offer to the next.
    static void BreathCandidates(const UpgradeRecords& all, const UpgradeRecords& activeBreaths,
                                 const std::function<bool(const UpgradeDataSO&)>& unlocked,
                                 UpgradeRecords& out);
    static void ElementCandidates(const UpgradeRecords& all, UpgradeRecords& out);
    // An overall-upgrade draw's candidates: the records of one breath type, in store order.
    static std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>
    OverallCandidates(const std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>>& all,
                      BreathType type);

    // Up to three different candidates, each picked uniformly from those left (through the game's one
    // random source). Fewer candidates give fewer cells; none give none.
    template <class T>
    static std::vector<T> DrawUpToThree(std::vector<T> candidates) {
        std::vector<T> drawn;
        DrawUpToThree(candidates, drawn);
        return drawn;
    }
    // The same into `drawn` (emptied first), taking the drawn ones out of `candidates`.
    template <class T>
    static void DrawUpToThree(std::vector<T>& candidates, std::vector<T>& drawn) {
        drawn.clear();
        while (static_cast<int>(drawn.size()) < kCells && !candidates.empty()) {
            const int i = RandomIndex(static_cast<int>(candidates.size()));
            drawn.push_back(candidates[static_cast<size_t>(i)]);
            candidates.erase(candidates.begin() + i);
        }
    }

private:
    static int RandomIndex(int count);
};

} // namespace game
