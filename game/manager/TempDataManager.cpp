#include "game/manager/TempDataManager.h"

namespace game {

GAME_REGISTER_COMPONENT(TempDataManager);

engine::Ref<TempDataManager> TempDataManager::instance;

void TempDataManager::KillMonster() {
    ++killMonsterCount;
}

void TempDataManager::UseBreath() {}

} // namespace game
