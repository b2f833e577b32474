/*
 * Keeps one flat list of the breaths under its object and answers questions about it by scanning.
 * Awake publishes the instance and fills the list; Start fills it again and refreshes every
 * breath. Lookups and active counts read each breath's level at call time.
 */
#include "game/breath/BreathController.h"

#include "engine/GameObject.h"
#include "game/breath/BreathBase.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathController);

engine::Ref<BreathController> BreathController::instance;

void BreathController::Awake() {
    instance = this;
    CollectBreaths();
}

void BreathController::Start() {
    // Collected again now that the whole scene is awake: a holder built child by child (tests,
    // benchmarks) has its breaths by now.
    CollectBreaths();
    RefreshAllBreath();
}

void BreathController::CollectBreaths() {
    std::vector<BreathBase*> found;
    // The search yields raw pointers, so they land in a local vector first; assign then replaces
    // the old list, and the second call from Start adds no duplicates.
    gameObject()->GetComponentsInChildren(found);
    breathBaseList.assign(found.begin(), found.end());
}

void BreathController::RefreshAllBreath() {
    for (const engine::Ref<BreathBase>& ref : breathBaseList)
        if (BreathBase* b = ref.Get()) b->Refresh();
}

// Matches the same record object or an equal key, so a separate copy of a record still finds its
// breath.
BreathBase* BreathController::BreathOf(const UpgradeDataSO* record) const {
    for (const engine::Ref<BreathBase>& ref : breathBaseList)
        if (BreathBase* b = ref.Get();
            b && record && b->upgradeDataSO &&
            (b->upgradeDataSO.get() == record || b->upgradeDataSO->key == record->key))
            return b;
    return nullptr;
}

int32_t BreathController::GetUpgradeLevel(const UpgradeDataSO* record) const {
    const BreathBase* b = BreathOf(record);
    return b ? b->level : 0;
}

int32_t BreathController::ActiveBreathCount() const {
    int32_t count = 0;
    ForEachActiveBreath([&count](BreathBase*) { ++count; });
    return count;
}

std::vector<BreathBase*> BreathController::ActiveBreathList() const {
    std::vector<BreathBase*> active;
    ForEachActiveBreath([&active](BreathBase* b) { active.push_back(b); });
    return active;
}

} // namespace game
