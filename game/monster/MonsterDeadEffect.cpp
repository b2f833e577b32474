/*
 * Spawns a blood splash from a shared prefab together with a random sound clip; once started, the
 * splash tilts itself slightly and is removed after 3 seconds.
 */
#include "game/monster/MonsterDeadEffect.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/manager/AudioManager.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/Effect/monsterDeadEffect"};
} // namespace

GAME_REGISTER_COMPONENT(MonsterDeadEffect);

MonsterDeadEffect* MonsterDeadEffect::NewMonsterDeadEffect(engine::Vector3 pos) {
    MonsterDeadEffect* effect = prefab.Clone<MonsterDeadEffect>();
    if (effect) effect->gameObject()->SetPosition(pos);
    // Played even when no splash could be cloned, in which case the caller gets null.
    AudioManager::PlayRandomClip("blood");
    return effect;
}

void MonsterDeadEffect::Reserve(size_t count) {
    prefab.Reserve(count);
}

void MonsterDeadEffect::Start() {
    engine::World::Current().Destroy(gameObject(), 3);
    gameObject()->SetLocalRotation(static_cast<float>(engine::Random::Range(-15, 15)));
}

} // namespace game
