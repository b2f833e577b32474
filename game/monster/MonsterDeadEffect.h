#pragma once
// The splash left where a monster dies.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class MonsterDeadEffect : public engine::ComponentT<MonsterDeadEffect> {
public:
    GAME_COMPONENT(MonsterDeadEffect)

    static MonsterDeadEffect* NewMonsterDeadEffect(engine::Vector3 pos);
    // Room for `count` splashes at once, taken ahead of a burst of deaths.
    static void Reserve(size_t count);

    void Start() override;
};

} // namespace game
