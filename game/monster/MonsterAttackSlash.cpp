/*
 * Shows a single monster strike and lands it. The monster clones it from the prefab, sets its
 * damage, shows the range, grows the progress disc as the wind-up advances and finally calls
 * AttackPoint, which swaps the warning for the slash and tests the player's distance once.
 */
#include "game/monster/MonsterAttackSlash.h"

#include "engine/Math.h"
#include "engine/World.h"
#include "game/effect/CircleRender.h"
#include "game/life/CharacterLife.h"
#include "game/player/Player.h"
#include "game/util/Prefabs.h"

namespace game {

namespace {
Prefab prefab{"Prefab/monsterAttackSlash"};
} // namespace

GAME_REGISTER_COMPONENT(MonsterAttackSlash);

void MonsterAttackSlash::VisitFields(engine::FieldVisitor& v) {
    v.Field("rangeSpriteRenderer", rangeSpriteRenderer);
    v.Field("attackPorgressCircle", attackPorgressCircle);
    v.Field("slashSpriteRenderer", slashSpriteRenderer);
    v.Field("damageRadius", damageRadius);
    v.Field("damageValue", damageValue);
}

MonsterAttackSlash* MonsterAttackSlash::NewMonsterAttackSlash() {
    return prefab.Clone<MonsterAttackSlash>();
}

void MonsterAttackSlash::Start() {
    // An upper limit on the whole object, which still holds after a broken-off attack has removed
    // only this component. A wind-up lasting longer continues on a new object, as the monster
    // keeps the progress itself.
    engine::World::Current().Destroy(gameObject(), 3);
}

void MonsterAttackSlash::ShowAttackRange() {
    if (engine::GameObject* range = rangeSpriteRenderer.Get()) {
        range->SetActive(true);
        // The radius is read at this call; changing damageRadius later would alter the hit test
        // but not the warning.
        range->SetLocalScale({damageRadius, damageRadius, damageRadius});
    }
    if (CircleRender* circle = CircleRender::NewCircleRender()) {
        circle->gameObject()->SetParent(gameObject(), false);
        circle->gameObject()->SetLocalPosition(engine::Vector3::Zero());
        circle->ShowCircle(damageRadius);
    }
}

void MonsterAttackSlash::ShowAttackProgressCircle(float percent) {
    percent = engine::Clamp01(percent);
    engine::GameObject* disc = attackPorgressCircle.Get();
    if (!disc) return;
    const engine::GameObject* range = rangeSpriteRenderer.Get();
    const engine::Vector3 s = range ? range->LocalScale() : engine::Vector3::One();
    // Sized relative to the range, so the disc fills it at 1: a range scale of 2 at 25% gives 0.5.
    disc->SetLocalScale(s * percent);
    if (!disc->ActiveSelf()) disc->SetActive(true);
}

void MonsterAttackSlash::AttackPoint() {
    // Scheduled before the early return below, so the strike is also removed when there is no
    // player. The delay leaves the slash visible for at most half a second.
    engine::World::Current().Destroy(gameObject(), 0.5f);
    if (engine::GameObject* range = rangeSpriteRenderer.Get()) range->SetActive(false);
    if (engine::GameObject* disc = attackPorgressCircle.Get()) disc->SetActive(false);
    if (engine::SpriteRenderer* slash = slashSpriteRenderer.Get()) {
        slash->SetEnabled(true);
        slash->gameObject()->SetActive(true);
    }
    Player* player = Player::instance.Get();
    if (!player) return;
    const engine::Vector3 d = gameObject()->Position() - player->gameObject()->Position();
    // Compares squares, which saves a root. With a radius of 1, a player 0.9 away is hit (0.81 <
    // 1) and one exactly 1 away is not.
    if (d.SqrMagnitude() < damageRadius * damageRadius)
        if (CharacterLife* life = player->GetComponent<CharacterLife>()) life->Hitted(damageValue);
}

} // namespace game
