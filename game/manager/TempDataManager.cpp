#include "game/manager/TempDataManager.h"

namespace game {

GAME_REGISTER_COMPONENT(TempDataManager);

engine::Ref<TempDataManager> TempDataManager::instance;

void TempDataManager::KillMonster() {
    // killMonsterCount is counted by the spawner when a monster leaves the live list.
    if (cirmsonBladeFragmentCount < 1) return;
    if (++killAfterGetCirmsonBladeFragment >= 10) {
        killAfterGetCirmsonBladeFragment = 0;
        cirmsonBladeFragmentAdditionalDmg += static_cast<float>(cirmsonBladeFragmentCount) * 0.01f;
    }
}

void TempDataManager::UseBreath() {}

} // namespace game
