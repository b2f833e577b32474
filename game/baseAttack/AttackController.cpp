/*
 * Charges a timer each fixed step; once it is full, FixedUpdate looks for a monster and passes the
 * direction to the virtual Attack, which has SpawnAttackBullet clone, place and arm a slash.
 */
#include "game/baseAttack/AttackController.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/baseAttack/SwordSlash.h"
#include "game/manager/DebugManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/util/Prefabs.h"

#include <string>

namespace game {

GAME_REGISTER_COMPONENT(AttackController);

void AttackController::VisitFields(engine::FieldVisitor& v) {
    v.Field("attackSpeed", attackSpeed);
    v.Field("attackRange", attackRange);
    v.Field("attackDamage", attackDamage);
}

void AttackController::FindMonster() {
    MonsterManager* mm = MonsterManager::instance.Get();
    // Without a manager the target is cleared, so an old one is not struck again.
    targetMonster = mm ? mm->GetCloestMonsterInRange(gameObject()->Position(), attackRange) : nullptr;
}

void AttackController::FixedUpdate() {
    // At attackSpeed 2 the timer gains 2 per second, so it passes 1 after just over half a second.
    attackTimer += engine::Time::DeltaTime() * attackSpeed;
    if (!(attackTimer > 1)) return;
    // The timer stays above 1 without a target, so the first monster to come in reach is struck
    // on that very step.
    FindMonster();
    const Monster* target = targetMonster.Get();
    if (!target) return;
    const engine::Vector3 dir = (target->gameObject()->Position() - gameObject()->Position()).Normalized();
    Attack(dir);
    // Progress beyond 1 is dropped, and the wait restarts even if Attack spawned nothing.
    attackTimer = 0;
}

void AttackController::Attack(engine::Vector3 dir) {
    SpawnAttackBullet(dir, "swordSlash");
}

// Returns null when the debug switch is on or the clone fails, so a caller must check before
// changing the slash.
SwordSlash* AttackController::SpawnAttackBullet(engine::Vector3 dir, std::string_view _string) {
    if (DebugManager::On(&DebugManager::noNormalAttack)) return nullptr;
    slashKey_.assign("Prefab/baseAttackBullet/");
    slashKey_ += _string;
    SwordSlash* slash = Prefabs::Clone<SwordSlash>(slashKey_);
    if (!slash) return nullptr;
    engine::GameObject* go = slash->gameObject();
    go->SetPosition(gameObject()->Position() + dir * 0.65f);
    go->SetRotation(engine::RotationFromUp(dir));
    slash->dmg = attackDamage;
    slash->statSource = RunStats::kBaseAttack;
    return slash;
}

} // namespace game
