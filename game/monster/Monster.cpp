/*
 * Moves a monster along the road, runs its attack states and handles hits, promotion and death.
 * Start applies the level's multipliers; from then on FixedUpdate drives BehaviourStep, which
 * picks the state mostly from the distance to the player, and BossStep, which looks after a boss's
 * caption. Hitted passes damage to CharacterLife and starts a flash whose `hitted` flag suspends
 * the state machine, leaving only the road's scroll. MonsterDead reports the death, then spawns
 * the splash and the drops, and for a boss the ending effects as well.
 */
#include "game/monster/Monster.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/bullet/BossDeadBullet.h"
#include "game/effect/CharacterShadow.h"
#include "game/life/CharacterLife.h"
#include "game/logic/TimeSlowDownLogic.h"
#include "game/manager/AudioManager.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MatManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/MonsterAttackSlash.h"
#include "game/monster/MonsterDeadEffect.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"
#include "game/save/Preferences.h"
#include "game/ui/TextEffect.h"
#include "game/ui/TextSingle.h"

#include <bit>
#include <string>

namespace game {

GAME_REGISTER_COMPONENT(Monster);

namespace {
// Null when there is no manager or it has no level data; Start then leaves the template's attack
// numbers unscaled.
const LevelDataSO* CurrentLevel() {
    const MonsterManager* mm = MonsterManager::instance.Get();
    return mm ? mm->levelDataSO.get() : nullptr;
}
} // namespace

engine::EnabledRange<Monster> Monster::AllMonsters() {
    const engine::World* world = engine::World::CurrentOrNull();
    return world ? world->Enabled<Monster>() : engine::EnabledRange<Monster>(nullptr);
}

void Monster::VisitFields(engine::FieldVisitor& v) {
    v.Field("thisMonsterState", thisMonsterState);
    v.Field("scrollSpeed", scrollSpeed);
    v.Field("moveSpeed", moveSpeed);
    v.Field("monsterSpriteRenderer", monsterSpriteRenderer);
    v.Field("characterLife", characterLife);
    v.Field("viewRange", viewRange);
    v.Field("attackRange", attackRange);
    v.Field("attackTimer", attackTimer);
    v.Field("attackSpeed", attackSpeed);
    v.Field("damageValue", damageValue);
    v.Field("lifeMax", lifeMax);
    v.Field("monsterAttackSlash", monsterAttackSlash);
    v.Field("eliteMonster", eliteMonster);
    v.Field("bossMonster", bossMonster);
    v.Field("hitted", hitted);
    v.Field("killBossWinTextSingle", killBossWinTextSingle);
    v.Field("bossMonsterTimer", bossMonsterTimer);
    v.Field("eliteMark", eliteMark);
    v.Field("looks", looks);
}

size_t Monster::LookIndex(engine::Vector3 p, size_t count) {
    if (count == 0) return 0;
    // The spawner's positions are already random draws: mixing their bits gives a spread of looks
    // without a draw of its own, so seeded runs stay exactly as they were.
    uint32_t h = std::bit_cast<uint32_t>(p.x) * 0x9E3779B1u;
    // Shifts and multiplies spread each input bit over the word, so nearby positions tend to get
    // different looks. Unsigned overflow simply wraps, and the same position and count give the
    // same index again.
    h ^= std::bit_cast<uint32_t>(p.y) + 0x7F4A7C15u + (h << 6) + (h >> 2);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h % count;
}

void Monster::Awake() {
    characterLife = GetComponent<CharacterLife>();
}

void Monster::OnDestroy() {
    // Removed without dying (a scene unload, a test): the live list must not keep a missing object.
    if (MonsterManager* mm = MonsterManager::instance.Get()) mm->Forget(this);
    // The boss's caption lives on the canvas, not under the boss: it would stay frozen there,
    // still asking for the kill.
    if (TextSingle* caption = killBossWinTextSingle.Get())
        engine::World::Current().Destroy(caption->gameObject());
}

// The spawner must have placed the object before this runs, since both the shadow and the look are
// taken from its position.
void Monster::Start() {
    engine::GameObject* go = gameObject();
    CharacterShadow::NewCharacterShadow(go->Position() - engine::Vector3(0, 0.25f, 0), go);
    if (engine::SpriteRenderer* body = monsterSpriteRenderer.Get()) {
        body->sortingOrder = 25;
        // The keys of a template's looks have the body's length, so the copy reuses its buffer.
        if (!looks.empty()) body->sprite = looks[LookIndex(go->Position(), looks.size())];
    }
    if (const LevelDataSO* level = CurrentLevel()) {
        // Scales this instance's own values, so it must happen once per monster. Damage is rounded
        // back to a whole number: 3 at a multiplier of 1.2 is 3.6 and becomes 4.
        attackSpeed *= level->monsterAttackSpeedMultiplier;
        damageValue =
            engine::RoundToInt(level->monsterAttackDamageMultiplier * static_cast<float>(damageValue));
    }
}

void Monster::FixedUpdate() {
    const float dt = engine::Time::DeltaTime();
    // The behaviour advances only while RunIsIdle() is true and a player exists; the boss step
    // below runs either way.
    if (GameManager::RunIsIdle()) {
        const Player* player = Player::instance.Get();
        const engine::Camera* cam = engine::Camera::Main();
        if (player) {
            const engine::Vector3 p = player->gameObject()->Position();
            BehaviourStep(dt, p, cam ? cam->gameObject()->Position().y : p.y);
        }
    }
    if (bossMonster) BossStep(dt);
}

void Monster::BehaviourStep(float dt, engine::Vector3 P, float cameraY) {
    engine::GameObject* go = gameObject();
    engine::Vector3 M = go->Position();
    M.y += scrollSpeed * dt;
    // A monster that was just hit still rides the road, but it neither chases nor winds up, and it
    // skips the wrap and the boss centring at the end of the step.
    if (hitted) {
        go->SetPosition(M);
        return;
    }
    // One root for both: |M - P| and |P - M| are the same float.
    const engine::Vector3 toPlayer = P - M;
    const float d = toPlayer.Magnitude();
    // The direction stays zero when the monster is practically on top of the player, which avoids
    // a division by zero. Both d and u date from before this step's chase move.
    const engine::Vector3 u = d > engine::Vector3::kNormalizeEpsilon ? toPlayer / d : engine::Vector3::Zero();

    switch (thisMonsterState) {
    case MonsterState::Idle:
        if (d < viewRange) thisMonsterState = MonsterState::RunningToPlayer;
        // A strike still referenced from the last attack is removed here, before the next attack
        // can need one of its own.
        if (MonsterAttackSlash* slash = monsterAttackSlash.Get())
            engine::World::Current().Destroy(slash->gameObject());
        break;
    case MonsterState::RunningToPlayer:
        M += u * (dt * moveSpeed);
        if (d < attackRange) thisMonsterState = MonsterState::Attacking;
        // While the monster is more than 1 below the player, backTimer gains 0.3 per second, so it
        // gives up the chase after about 3.3 s. The timer is not cleared when it catches up, so
        // separate spells add together.
        if (M.y < P.y - 1) {
            backTimer += dt * 0.3f;
            if (backTimer >= 1) {
                thisMonsterState = MonsterState::RunningBack;
                backTimer = 0;
            }
        }
        break;
    case MonsterState::Attacking: {
        go->SetPosition(M); // the strike is placed in world space under the moving monster
        MonsterAttackSlash* slash = monsterAttackSlash.Get();
        if (!slash) {
            slash = MonsterAttackSlash::NewMonsterAttackSlash();
            monsterAttackSlash = slash;
            if (slash) {
                slash->gameObject()->SetParent(go);
                // Copied once, when the strike is created; a later change to the monster's damage
                // reaches only the next strike.
                slash->damageValue = damageValue;
                slash->ShowAttackRange();
            }
        }
        if (slash) {
            // Re-aimed every step, attackRange away from the monster towards the player: with 0.5
            // and the player straight above, the strike sits 0.5 above the monster.
            slash->gameObject()->SetPosition(M + u * attackRange);
            slash->ShowAttackProgressCircle(attackTimer);
        }
        // The wind-up lasts about 1 / attackSpeed seconds: at 2 the strike lands after roughly
        // half a second, in the step where the timer passes 1.
        attackTimer += dt * attackSpeed;
        if (attackTimer > 1) {
            attackTimer = 0;
            if (slash) slash->AttackPoint();
            thisMonsterState = MonsterState::Idle;
        }
        // Leaving attackRange does not stop a wind-up, only leaving viewRange does: with the
        // defaults, a player who backs off to 4 is still struck at, one beyond 5 is not.
        if (d > viewRange) {
            thisMonsterState = MonsterState::Idle;
            // The strike breaks off: its looks stay until the object's own lifetime ends.
            if (MonsterAttackSlash* s = monsterAttackSlash.Get()) engine::World::Current().Destroy(s);
        }
        break;
    }
    case MonsterState::RunningBack:
        // Comes on top of the scroll already added above, so the monster moves at three times the
        // road's speed until it is 3 above the player.
        M.y += 2 * scrollSpeed * dt;
        if (M.y > P.y + 3) thisMonsterState = MonsterState::Idle;
        break;
    }

    // Keeps the monster from sitting on the player: closer than about 0.71 (the root of 0.5), it
    // is moved away at 3 units per second.
    if ((M - P).SqrMagnitude() < 0.5f) M += (M - P).Normalized() * (dt * 3);
    // A monster left behind comes back ahead: with the camera at 100, one that sinks below 85
    // reappears at 115 in the same column.
    if (M.y < cameraY - 15) M = {M.x, cameraY + 15, 0};
    // Overrides any sideways chase or push from this step, so a boss stays on x = 0.
    if (bossMonster) M = {0, M.y, 0};
    go->SetPosition(M);
}

void Monster::BossStep(float dt) {
    bossMonsterTimer += dt;
    TextSingle* caption = killBossWinTextSingle.Get();
    // The caption is made on the first step of a boss, and tried again on the next step if none
    // could be made.
    if (!caption) {
        engine::GameObject* canvas = engine::World::Current().Find("GameCanvas");
        caption = TextSingle::NewTextSingle();
        killBossWinTextSingle = caption;
        if (!caption) return;
        if (canvas) caption->gameObject()->SetParent(canvas, false);
        caption->ShowText(Preferences::Text("击杀鬼王通关", "Slay the demon king to win"));
    }
    engine::GameObject* cgo = caption->gameObject();
    if (bossMonsterTimer <= 15) {
        const engine::Camera* cam = engine::Camera::Main();
        auto* rt = cgo->GetComponent<engine::ui::RectTransform>();
        if (cam && rt) {
            const engine::Vector3 s =
                cam->WorldToScreenPoint(gameObject()->Position() + engine::Vector3(0, 0.75f, 0));
            // The y axis is flipped between the two spaces: a screen y of 0 lands at kPixelHeight
            // on the canvas.
            rt->SetCanvasPosition({s.x, engine::Camera::kPixelHeight - s.y});
        }
    } else if (cgo->ActiveSelf()) {
        // Hidden rather than destroyed, because a missing caption would be created anew on the
        // next step.
        cgo->SetActive(false);
    }
}

void Monster::Hitted(int32_t dmg, int16_t source) {
    const TempDataManager* tm = TempDataManager::instance.Get();
    if (tm && tm->demonMarks) dmg *= 4;
    // Drawn on each hit, even without a TempDataManager, so the number of random draws does not
    // depend on it.
    const float r = engine::Random::Value();
    const bool crit = tm && r < tm->critChance;
    // Multipliers stack with the marks: a hit of 10 with marks is 40, and a critical hit makes it
    // 80, or 120 when additionalCritDmg is 1.
    if (crit) dmg *= tm->additionalCritDmg < 1 ? 2 : tm->additionalCritDmg + 2;
    CharacterLife* life = characterLife.Get();
    if (DebugManager::On(&DebugManager::monsterOntHitDead) && life) dmg = life->lifeMax;
    // A monster already dead takes no more damage and earns no credit. IsDead is asked again after
    // the hit, so the credit knows whether this one killed.
    if (life && !life->IsDead()) {
        const int32_t taken = life->Hitted(dmg);
        RunStats::Credit(source, taken, life->IsDead());
    }

    // Everything from here on also runs when the hit killed the monster or found it already dead.
    StartCoroutine(HitFlashIE());
    engine::GameObject* go = gameObject();
    TextEffect::Number number = Preferences::Current().damageNumbers
                                    ? TextEffect::NewTextEffect(go->Position())
                                    : TextEffect::Number();
    if (number) {
        // Shows the damage after all multipliers, whereas the credit above uses the amount that
        // life->Hitted returned.
        number.ShowString(std::to_string(dmg));
        if (crit) {
            number.SetColor({1, 0.92156863f, 0.015686275f, 1});
            number.SetSize(2);
        }
    }
    AudioManager::PlayClip("hit");
    if (tm && life) {
        if (tm->attackDealBleed > 0) life->bleedCount += tm->attackDealBleed;
        if (tm->attackDealPollen > 0) life->pollenCount += tm->attackDealPollen;
        if (tm->attackDealBurn > 0) life->burnCount += tm->attackDealBurn;
    }
    const Player* player = Player::instance.Get();
    const engine::Vector3 from = player ? player->gameObject()->Position() : go->Position();
    Pushed((go->Position() - from).Normalized(), 0.2f, 0.35f);
}

engine::Co Monster::HitFlashIE() {
    engine::SpriteRenderer* body = monsterSpriteRenderer.Get();
    if (body) engine::DOShakeRotation(body->gameObject(), 0.15f, 15, 20, 20, true).SetUpdate(true);
    // Set whether or not there is a renderer or the flash is enabled, so the pause in behaviour
    // does not depend on a display preference.
    hitted = true;
    const MatManager* mats = MatManager::instance.Get();
    if (body && Preferences::Current().hitFlash)
        body->material = mats ? mats->monsterHittedMat : engine::SpriteMaterial::HitFlash;
    // Measured in real time, so the flash ends on schedule even while game time is slowed or
    // stopped.
    co_await engine::WaitRealSeconds(0.4f);
    // Manager and renderer are looked up afresh, since either may have gone during the wait.
    const MatManager* matsNow = MatManager::instance.Get();
    if (engine::SpriteRenderer* b = monsterSpriteRenderer.Get())
        b->material = matsNow ? matsNow->monsterDefMat : engine::SpriteMaterial::Normal;
    hitted = false;
}

void Monster::Pushed(engine::Vector3 dir, float /*time*/, float force) {
    engine::GameObject* go = gameObject();
    // The target is fixed from the position at the time of the call, and `force` is a distance: a
    // hit's 0.35 moves the monster that far over 0.2 s.
    engine::DOMove(go, go->Position() + dir * force, 0.2f);
}

void Monster::BecomeElite() {
    eliteMonster = true;
    engine::GameObject* go = gameObject();
    go->SetLocalScale(go->LocalScale() * 1.5f);
    lifeMax *= 2;
    // Life is filled to the doubled maximum whatever it was before: the default 5 becomes 10.
    if (CharacterLife* life = characterLife.Get()) life->lifeCurrent = lifeMax;
    if (engine::SpriteRenderer* body = monsterSpriteRenderer.Get()) body->color = kEliteTint;
    if (engine::GameObject* mark = eliteMark.Get()) mark->SetActive(true);
}

// Life and damage stay as they are. The flag is what makes FixedUpdate run BossStep and
// MonsterDead add the boss's ending.
void Monster::BecomeBoss() {
    bossMonster = true;
    engine::GameObject* go = gameObject();
    go->SetLocalScale(go->LocalScale() * 1.75f);
    if (engine::SpriteRenderer* body = monsterSpriteRenderer.Get()) body->color = kBossTint;
}

void Monster::Attack() {
    if (MonsterAttackSlash* slash = monsterAttackSlash.Get()) slash->AttackPoint();
}

void Monster::MonsterDead() {
    if (MonsterManager* mm = MonsterManager::instance.Get()) mm->MonsterDead(this);
    // Read once for the splash and the boss's burst; DropItems reads the position again for
    // itself.
    const engine::Vector3 pos = gameObject()->Position();
    MonsterDeadEffect::NewMonsterDeadEffect(pos);
    DropItems();
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->KillMonster();
    if (bossMonster) {
        if (MonsterManager* mm = MonsterManager::instance.Get()) mm->BossMonsterDead();
        // The burst pulses on the player; with the player gone it pulses where the boss fell.
        if (BossDeadBullet* burst = BossDeadBullet::NewBossDeadBullet())
            burst->gameObject()->SetPosition(pos);
        TimeSlowDownLogic::NewTimeSlowDownLogic();
    }
}

void Monster::DropItems() {
    const engine::Vector3 pos = gameObject()->Position();
    const TempDataManager* tm = TempDataManager::instance.Get();
    ExperiencePoint* first = ExperiencePoint::NewExperiencePoint(pos);
    const float additionalExperience = tm ? tm->additionalExperience : 0;
    // A chance of one extra point: 0.25 gives it on about a quarter of deaths, and 0 never does.
    if (engine::Random::Value() < additionalExperience) ExperiencePoint::NewExperiencePoint(pos);
    // The guaranteed point is converted, so an elite's relic replaces its ordinary point, while a
    // bonus point stays ordinary.
    if (eliteMonster && first) first->thisPointType = ExperiencePoint::PointType::Relic;
    const float additionalMoney = tm ? tm->additionalMoney : 0;
    // The base chance is 10 percent and additionalMoney scales it: 0.5 gives 15 percent.
    if (engine::Random::Value() < (additionalMoney + 1) * 0.1f)
        if (ExperiencePoint* feather = ExperiencePoint::NewExperiencePoint(pos))
            feather->thisPointType = ExperiencePoint::PointType::Feather;
}

} // namespace game
