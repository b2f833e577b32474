#pragma once
// Owns the run's breaths: every breath component on the breath holder (the object that rides with
// the player) and its active children, in hierarchy order. Refreshing them all is what an upgrade,
// relic or overall-upgrade pick does once the run modifiers are recomputed.

#include "engine/Component.h"
#include "game/data/UpgradeDataSO.h"

#include <cstdint>
#include <vector>

namespace game {

class BreathBase;

class BreathController : public engine::Component {
public:
    GAME_COMPONENT(BreathController)

    static engine::Ref<BreathController> instance;

    std::vector<engine::Ref<BreathBase>> breathBaseList; // depth first; fixed for the run

    // Refresh() on every breath, in list order.
    void RefreshAllBreath();
    // The first breath whose record is `record`; nullptr when none is.
    BreathBase* BreathOf(const UpgradeDataSO* record) const;
    // The level of the first breath whose record is `record`; 0 when none is.
    int32_t GetUpgradeLevel(const UpgradeDataSO* record) const;
    // Breaths with a level above 0: how many, and which (in list order).
    int32_t ActiveBreathCount() const;
    std::vector<BreathBase*> ActiveBreathList() const;
    // Calls f(BreathBase*) on each of them, in list order, without making a list.
    template <class F>
    void ForEachActiveBreath(F f) const;

    void Awake() override;
    void Start() override;

private:
    void CollectBreaths();
};

} // namespace game

#include "game/breath/BreathBase.h"

template <class F>
void game::BreathController::ForEachActiveBreath(F f) const {
    for (const engine::Ref<BreathBase>& ref : breathBaseList)
        if (BreathBase* b = ref.Get(); b && b->level > 0) f(b);
}
