#pragma once
// A monster on the road: rides the road, chases the player, winds up and lands strikes, reacts to
// hits, can be promoted to elite or boss, and makes its drops when it dies.

#include "engine/Component.h"
#include "engine/EnabledList.h"
#include "engine/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/manager/RunStats.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class CharacterLife;
class MonsterAttackSlash;
class TextSingle;

class Monster : public engine::ComponentT<Monster> {
public:
    GAME_COMPONENT(Monster)

    enum class MonsterState : int32_t { Idle = 0, RunningToPlayer = 1, Attacking = 2, RunningBack = 3 };

    MonsterState thisMonsterState = MonsterState::Idle;
    float scrollSpeed = 1;
    float moveSpeed = 0;
    engine::Ref<engine::SpriteRenderer> monsterSpriteRenderer;
    engine::Ref<CharacterLife> characterLife;
    float viewRange = 5;
    float attackRange = 0.5f;
    float attackTimer = 0; // wind-up progress, 0 to 1
    float attackSpeed = 0; // wind-ups per second
    int32_t damageValue = 1;
    int32_t lifeMax = 5; // before the level's life factor
    engine::Ref<MonsterAttackSlash> monsterAttackSlash;
    bool eliteMonster = false;
    bool bossMonster = false;
    bool hitted = false; // a hit flash is running: the behaviour holds still
    engine::Ref<TextSingle> killBossWinTextSingle;
    float bossMonsterTimer = 0;
    // Optional marker shown over an elite so it reads at a glance, not only by its tint.
    engine::Ref<engine::GameObject> eliteMark;
    // Other looks of the same demon (sprite keys of the body's length, drawn at the body's size): a
    // spawn wears one of them, picked from where it spawned, so a crowd is not one face repeated.
    // Looks only: no random draw is made, and size, hit shape and behaviour stay the template's.
    std::vector<std::string> looks;

    // The tints of promotion. Red is kept for what hurts the player (strike circles, the hurt
    // flash and label), so an elite glows gold and the demon king turns violet.
    static constexpr engine::Color kEliteTint{1, 0.86f, 0.52f, 1};
    static constexpr engine::Color kBossTint{0.82f, 0.7f, 1, 1};
    // The look a spawn at this position wears, of `count` looks.
    static size_t LookIndex(engine::Vector3 spawnPosition, size_t count);

    // Every enabled monster of the current world, in the order they were enabled.
    static engine::EnabledRange<Monster> AllMonsters();

    // A hit of `dmg` (before the marks and a critical hit) from the run's damage source `source`.
    void Hitted(int32_t dmg, int16_t source = RunStats::kUnknown);
    void Pushed(engine::Vector3 dir, float time, float force);
    void BecomeElite();
    void BecomeBoss();
    void MonsterDead();
    void Attack();
    // The drops of a death, at the monster's position.
    void DropItems();

    // One behaviour step against a player at `playerPos`, with the camera at `cameraY`.
    void BehaviourStep(float dt, engine::Vector3 playerPos, float cameraY);

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co HitFlashIE();
    void BossStep(float dt);

    float backTimer = 0; // time behind the player while chasing, in units of 1/0.3 s
};

} // namespace game
