#include "game/monster/MonsterDeadEffect.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/Effect/monsterDeadEffect"};
} // namespace

GAME_REGISTER_COMPONENT(MonsterDeadEffect);

MonsterDeadEffect* MonsterDeadEffect::NewMonsterDeadEffect(engine::Vector3 pos) {
    MonsterDeadEffect* effect = prefab.Clone<MonsterDeadEffect>();
    if (effect) effect->gameObject()->SetPosition(pos);
    // The splash sound is one clip drawn from the "blood" group, played by the sound service once
    // it offers random clips of a group.
    return effect;
}

void MonsterDeadEffect::Start() {
    engine::World::Current().Destroy(gameObject(), 3);
    gameObject()->localRotation = static_cast<float>(engine::Random::Range(-15, 15));
}

} // namespace game
