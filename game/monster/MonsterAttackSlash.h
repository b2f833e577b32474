#pragma once
// A monster's strike: the area marker and the disc that fills it during the wind-up, then the
// strike sprite when it lands, hitting the player if still inside.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <cstdint>

namespace game {

class MonsterAttackSlash : public engine::ComponentT<MonsterAttackSlash> {
public:
    GAME_COMPONENT(MonsterAttackSlash)

    engine::Ref<engine::GameObject> rangeSpriteRenderer;  // the area marker
    engine::Ref<engine::GameObject> attackPorgressCircle; // the filling disc
    engine::Ref<engine::SpriteRenderer> slashSpriteRenderer;
    float damageRadius = 0.5f;
    int32_t damageValue = 0;

    static MonsterAttackSlash* NewMonsterAttackSlash();

    void ShowAttackRange();
    void ShowAttackProgressCircle(float percent);
    void AttackPoint();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
