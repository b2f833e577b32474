/*
 * Registers the material component and hands both monster materials to a field visitor by name.
 */
#include "game/manager/MatManager.h"

namespace game {

GAME_REGISTER_COMPONENT(MatManager);

engine::Ref<MatManager> MatManager::instance;

void MatManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("monsterDefMat", monsterDefMat);
    v.Field("monsterHittedMat", monsterHittedMat);
}

} // namespace game
