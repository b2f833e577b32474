// Wave spawning, monster behaviour, the hit entry and the end of a run, in the battle scene.

#include "BattleSceneFixture.h"

#include "engine/ContentStore.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/life/CharacterLife.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterAttackSlash.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"
#include "game/ui/CharacterLifeSlider.h"
#include "game/ui/CharacterLifeSliderPanel.h"
#include "game/ui/TextEffect.h"
#include "game/ui/TextSingle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

using engine::Vector3;
using namespace game;
using State = Monster::MonsterState;

using gametest::BattleScene;

// At time 0 the count is twice the second argument, so 1.25 and 1.75 give exact halves. Rounding
// to even takes 2.5 down to 2 and 3.5 up to 4, where plain rounding up would give 3 for the first.
TEST(SpawnCount, GrowsWithTimeAndRoundsHalvesToEven) {
    EXPECT_EQ(MonsterManager::SpawnCountFormula(0, 1), 2);
    EXPECT_EQ(MonsterManager::SpawnCountFormula(0, 1.25f), 2); // 2.5
    EXPECT_EQ(MonsterManager::SpawnCountFormula(0, 1.75f), 4); // 3.5
    // At t = 31.4 the pulse is at its low: (1.785) x 0.25 x 2 = 0.89.
    EXPECT_EQ(MonsterManager::SpawnCountFormula(31.4159f, 1), 1);
    EXPECT_EQ(MonsterManager::SpawnCountFormula(62.8318f, 1), 5); // 2.57 x 2
}

TEST_F(BattleScene, ShortLevelBringsTheBossAloneOnTheSecondTick) {
    // The switch has to be on before LoadLevel, which turns it into the short wave length.
    DebugManager::instance->shortLevel = true;
    mm->LoadLevel();
    EXPECT_FLOAT_EQ(mm->waveLengthMultiplier, 0.02f);
    // 100 x 0.02 makes a level of two ticks, so the boss is due on the second.
    SetWaveMax(100);

    mm->SpawnMonster();
    EXPECT_FALSE(mm->bossSpawned);
    // An ordinary tick brings two demons. The list growing only to 3 on the next one shows that
    // the boss comes alone.
    ASSERT_EQ(mm->monsterList.size(), 2u);
    mm->SpawnMonster();
    EXPECT_TRUE(mm->bossSpawned);
    ASSERT_EQ(mm->monsterList.size(), 3u);
    EXPECT_TRUE(mm->monsterList.back()->bossMonster);
    EXPECT_EQ(mm->monsterList.back()->gameObject()->name, "boss1 drum demon");
    mm->SpawnMonster();
    EXPECT_FALSE(mm->bossWave);
    EXPECT_EQ(mm->monsterList.size(), 9u); // six a tick while the boss lives
}

TEST_F(BattleScene, EveryThirtiethTickMakesOneEliteAndEveryFiftiethWidensTheRoad) {
    // Adds the flags as 0 or 1, so the result is the number of elites now in the list.
    auto elites = [this] {
        int n = 0;
        for (Monster* m : mm->monsterList)
            n += m->eliteMonster;
        return n;
    };
    const BackgroundManager& bg = *BackgroundManager::instance;
    // Each check sits on the tick just before or on a change: 29 and 30 for the first elite, 49
    // and 50 for the road, 59 and 60 for the second elite.
    for (int tick = 1; tick <= 60; ++tick) {
        mm->SpawnMonster();
        if (tick == 29) {
            EXPECT_EQ(elites(), 0);
        }
        if (tick == 30) {
            EXPECT_EQ(elites(), 1);
        }
        if (tick == 49) {
            EXPECT_FLOAT_EQ(bg.roadWidthRadius, 2.5f);
        }
        if (tick == 50) {
            EXPECT_FLOAT_EQ(bg.roadWidthRadius, 3.0f);
        }
        if (tick == 59) {
            EXPECT_EQ(elites(), 1);
        }
    }
    EXPECT_EQ(elites(), 2);
    EXPECT_FALSE(mm->bossSpawned);
}

TEST_F(BattleScene, ViewAndAttackRangesAreStrict) {
    Monster* m = Spawn("m1 lesser demon", {0, 5, 0});
    scenario.RunFrames(1);
    // With both speeds at 0 the steps do not move the demon, so the distances compared are exactly
    // those set by hand. This is done after the first frame, when its start-up is over.
    m->scrollSpeed = 0;
    m->moveSpeed = 0;
    m->viewRange = 5;
    m->attackRange = 0.5f;
    const Vector3 player(0, 0, 0);

    m->thisMonsterState = State::Idle;
    m->gameObject()->SetPosition({0, 5, 0});
    // The arguments are the step in seconds, the player's position and the height of the camera.
    // At a distance of exactly 5 the demon does not see the player; at 4.99 it does.
    m->BehaviourStep(0.02f, player, 0);
    EXPECT_EQ(m->thisMonsterState, State::Idle);
    m->gameObject()->SetPosition({0, 4.99f, 0});
    m->BehaviourStep(0.02f, player, 0);
    EXPECT_EQ(m->thisMonsterState, State::RunningToPlayer);

    // Attacking follows the same strict rule: 0.5 is not yet in range, and 0.49 is.
    m->gameObject()->SetPosition({0, 0.5f, 0});
    m->BehaviourStep(0.02f, player, 0);
    EXPECT_EQ(m->thisMonsterState, State::RunningToPlayer);
    m->gameObject()->SetPosition({0, 0.49f, 0});
    m->BehaviourStep(0.02f, player, 0);
    EXPECT_EQ(m->thisMonsterState, State::Attacking);
}

TEST_F(BattleScene, StrikeLandsOnTheFiftyFirstStepWhereThePlayerStands) {
    const Vector3 p = Player::instance->gameObject()->Position();
    Monster* m = Spawn("m1 lesser demon", p + Vector3(0, 0.8f, 0));
    scenario.RunFrames(1);
    // Puts the demon back, since the frame just run may have moved it. At 0.8 the player is within
    // the attack range of 0.9 set below.
    m->gameObject()->SetPosition(p + Vector3(0, 0.8f, 0));
    m->scrollSpeed = 0;
    m->attackSpeed = 1;
    m->attackRange = 0.9f;
    m->thisMonsterState = State::Attacking;
    const int life = PlayerLife().lifeCurrent;

    // Fifty steps of 0.02 s make up the full second of the attack. The blow lands on the step
    // after them, and until then the player's life must not change.
    for (int step = 1; step <= 50; ++step)
        m->BehaviourStep(0.02f, p, p.y);
    EXPECT_EQ(m->thisMonsterState, State::Attacking);
    // The strike object exists before it does any damage.
    ASSERT_TRUE(m->monsterAttackSlash);
    EXPECT_EQ(PlayerLife().lifeCurrent, life);
    m->BehaviourStep(0.02f, p, p.y);
    EXPECT_EQ(m->thisMonsterState, State::Idle);
    EXPECT_EQ(PlayerLife().lifeCurrent, life - m->damageValue);
    EXPECT_TRUE(PlayerLife().invincible);
    m->BehaviourStep(0.02f, p, p.y); // the next idle step clears the strike
    scenario.RunFrames(1);
    EXPECT_FALSE(m->monsterAttackSlash);
}

TEST_F(BattleScene, StrikeMissesAPlayerExactlyAtItsRadius) {
    const Vector3 p = Player::instance->gameObject()->Position();
    for (float dx : {0.5f, 0.49f}) {
        // The hit of one case would leave the player invincible and hide the result of the next,
        // so this is cleared each time.
        PlayerLife().invincible = false;
        const int life = PlayerLife().lifeCurrent;
        MonsterAttackSlash* slash = MonsterAttackSlash::NewMonsterAttackSlash();
        ASSERT_TRUE(slash);
        slash->damageRadius = 0.5f;
        slash->damageValue = 2;
        // The strike is placed 0.5 or 0.49 from the player with a radius of 0.5: exactly at the
        // radius it misses, just inside it takes 2.
        slash->gameObject()->SetPosition({p.x + dx, p.y, 0});
        slash->AttackPoint();
        EXPECT_EQ(PlayerLife().lifeCurrent, dx == 0.5f ? life : life - 2) << dx;
    }
}

TEST_F(BattleScene, HitEntryAppliesDemonMarksCritsAndTheOneHitSwitch) {
    Monster* m = Spawn("m1 lesser demon", {0, 30, 0});
    scenario.RunFrames(1);
    CharacterLife& life = *m->characterLife;
    // Far more life than all the cases together take, so the demon survives and each difference is
    // the full damage dealt.
    life.lifeMax = life.lifeCurrent = 100000;
    TempDataManager& tm = *TempDataManager::instance;
    // All cases hit for 5. A crit doubles it to 10, and each additional crit point adds another 5:
    // 5 x (2 + 1) = 15 and 5 x (2 + 3) = 25. Demon marks multiply by 4, and together with a crit
    // by 8, which gives 40. Chances of 0 and 1 leave nothing to luck.
    struct Case {
        bool marks;
        float critChance;
        int additionalCritDmg;
        int dealt;
    } cases[] = {
        {false, 0, 0, 5},  {false, 1, 0, 10}, {false, 1, 1, 15},
        {false, 1, 3, 25}, {true, 0, 0, 20},  {true, 1, 0, 40},
    };
    for (const Case& c : cases) {
        tm.demonMarks = c.marks;
        tm.critChance = c.critChance;
        tm.additionalCritDmg = c.additionalCritDmg;
        const int before = life.lifeCurrent;
        m->Hitted(5);
        EXPECT_EQ(before - life.lifeCurrent, c.dealt)
            << c.marks << " " << c.critChance << " " << c.additionalCritDmg;
    }
    EXPECT_TRUE(m->hitted);

    // Marks and crits are off again, so the hit of 1 can kill only through the one-hit switch.
    tm.demonMarks = false;
    tm.critChance = 0;
    tm.attackDealBleed = 2;
    DebugManager::instance->monsterOntHitDead = true;
    m->Hitted(1);
    EXPECT_TRUE(life.IsDead());
    EXPECT_EQ(life.lifeCurrent, 0);
    EXPECT_EQ(life.bleedCount, 2); // the after-hit steps run even on a dead monster
}

TEST_F(BattleScene, LifeTakesTheLevelFactorWithHalvesToEvenAndElitesDoubleFirst) {
    // The plain lives land on halves: 7.5 goes to 8, 2.5 to 2 and 3.5 to 4. For the elite the
    // order matters: doubling first gives 10 x 1.5 = 15, while rounding first would give 8 x 2 =
    // 16.
    struct Case {
        int templateLife;
        float factor;
        bool elite;
        int want;
    } cases[] = {{5, 1.5f, true, 15}, {5, 1.5f, false, 8}, {5, 0.5f, false, 2}, {7, 0.5f, false, 4}};
    for (const Case& c : cases) {
        // The factor is changed on a copy, so the level data that others may share stays as it was
        // loaded.
        auto level = std::make_shared<LevelDataSO>(*mm->levelDataSO);
        level->lifeMultiplier = c.factor;
        mm->levelDataSO = level;
        Monster* m = Spawn("m1 lesser demon", {0, 30, 0});
        // The template life and the elite mark are set before the first frame, because the
        // start-up in that frame is what applies the level factor.
        m->lifeMax = c.templateLife;
        if (c.elite) m->BecomeElite();
        scenario.RunFrames(1);
        EXPECT_EQ(m->characterLife->lifeMax, c.want) << c.templateLife << " x " << c.factor;
        EXPECT_EQ(m->characterLife->lifeCurrent, c.want);
    }
}

TEST_F(BattleScene, AnEliteDropsARelicInsteadOfExperience) {
    Monster* plain = Spawn("m1 lesser demon", {0, 30, 0});
    Monster* elite = Spawn("m1 lesser demon", {1, 30, 0});
    elite->BecomeElite();
    scenario.RunFrames(1);
    using P = ExperiencePoint::PointType;
    // The plus turns a lambda without captures into a plain function pointer.
    auto relic = +[](const ExperiencePoint& e) { return e.thisPointType == P::Relic; };
    auto experience = +[](const ExperiencePoint& e) { return e.thisPointType == P::Experience; };

    // The elite dies first, so the experience count of 0 shows that it left none. The plain demon
    // then adds exactly one point.
    elite->characterLife->Hitted(1000);
    EXPECT_EQ(Count<ExperiencePoint>(relic), 1);
    EXPECT_EQ(Count<ExperiencePoint>(experience), 0);
    plain->characterLife->Hitted(1000);
    EXPECT_EQ(Count<ExperiencePoint>(relic), 1);
    EXPECT_EQ(Count<ExperiencePoint>(experience), 1);
    EXPECT_EQ(TempDataManager::instance->killMonsterCount, 2);
    EXPECT_TRUE(mm->monsterList.empty());
}

TEST_F(BattleScene, BossFallenBehindReappearsAheadOnTheCentreLine) {
    Monster* boss = Spawn("boss1 drum demon", {0, 20, 0});
    boss->BecomeBoss();
    scenario.RunFrames(1);
    const float camY = 10;
    // The boss is 16 below the camera and off to the side. One step must bring it to the centre
    // line, 15 above the camera at y = 25.
    boss->gameObject()->SetPosition({1.3f, camY - 16, 0});
    boss->BehaviourStep(0.02f, {0, camY - 2, 0}, camY);
    EXPECT_FLOAT_EQ(boss->gameObject()->Position().x, 0);
    EXPECT_FLOAT_EQ(boss->gameObject()->Position().y, camY + 15);
}

TEST_F(BattleScene, TheBossCaptionAndLifeBarGoWithTheBoss) {
    Monster* boss = Spawn("boss1 drum demon", {0, 20, 0});
    boss->BecomeBoss();
    scenario.RunFrames(2);
    // Refs are kept because both objects are expected to vanish, and a ref then tests false.
    const engine::Ref<TextSingle> caption = boss->killBossWinTextSingle;
    const engine::Ref<CharacterLifeSlider> bar = boss->characterLife->characterLifeSlider;
    ASSERT_TRUE(caption && bar);
    ASSERT_TRUE(caption->text);
    EXPECT_EQ(caption->text->text, "击杀鬼王通关");
    boss->characterLife->Hitted(1000000);
    // The boss's death slows the game to 0.55 for a real second: 0.1 real s is 0.055 of game time.
    scenario.RunSeconds(0.1);
    EXPECT_TRUE(bar);
    scenario.RunSeconds(0.3);
    EXPECT_FALSE(bar);
    EXPECT_FALSE(caption);
}

TEST_F(BattleScene, EachTimetableEntrySendsItsKindUntilItsTime) {
    auto level = std::make_shared<LevelDataSO>(*mm->levelDataSO);
    // Each entry holds the time it ends and the kind it sends. At exactly 10 the second entry
    // takes over, and the last one goes on after its end, as the cases at 20 and 500 show.
    level->monsterWaveDataSOs = {{10, "m1 lesser demon"}, {20, "m2 hound demon"}};
    mm->levelDataSO = level;
    // Leaves the end times in the table unstretched, so they can be compared directly with the
    // game timer.
    mm->waveLengthMultiplier = 1;
    struct Case {
        float time;
        bool bossWave;
        const char* want;
    } cases[] = {
        {0, false, "m1 lesser demon"},  {9.99f, false, "m1 lesser demon"},
        {10, false, "m2 hound demon"},  {20, false, "m2 hound demon"},
        {500, false, "m2 hound demon"}, {5, true, level->bossMonsterName.c_str()},
    };
    for (const Case& c : cases) {
        GameManager::instance->gameTimer = c.time;
        mm->bossWave = c.bossWave;
        // In a boss wave the timer does not matter: at 5 s the table would give the lesser demon,
        // but the level's boss is returned.
        const engine::GameObject* original = mm->GetMonsterPrefab();
        ASSERT_TRUE(original) << c.time;
        EXPECT_EQ(original->name, c.want) << c.time;
    }
}

TEST_F(BattleScene, DamageNumbersHoldStillWhilePausedAndGoAfterASecond) {
    const TextEffect::Number number = TextEffect::NewTextEffect({1, 2, 0});
    ASSERT_TRUE(number);
    // With the time scale at 0, two real seconds neither move the number nor use up its life. Once
    // time runs again it rises about 0.5 in half a second and is gone after 1.1 s in all.
    engine::Time::SetTimeScale(0);
    scenario.RunSeconds(2);
    EXPECT_TRUE(number);
    EXPECT_FLOAT_EQ(number.Position().y, 2);
    engine::Time::SetTimeScale(1);
    scenario.RunSeconds(0.5);
    EXPECT_NEAR(number.Position().y, 2.5f, 0.03f);
    scenario.RunSeconds(0.6);
    EXPECT_FALSE(number);
}

TEST_F(BattleScene, BossAsTheLastMonsterStillWinsTheRun) {
    SetWaveMax(100);
    mm->waveLengthMultiplier = 0.02f;
    // The level is 100 x 0.02 = 2 ticks long and one is counted as done, so the next tick brings
    // the boss and nothing else.
    mm->waveIndex = 1;
    mm->SpawnMonster();
    ASSERT_EQ(mm->monsterList.size(), 1u);
    Monster* boss = mm->monsterList.front();
    ASSERT_TRUE(boss->bossMonster);
    scenario.RunFrames(1);

    boss->characterLife->Hitted(1000000);
    // These three hold at once after the blow, with no frame run between; only the win itself
    // waits.
    EXPECT_TRUE(mm->monsterList.empty());
    EXPECT_TRUE(mm->bossKilled);
    EXPECT_TRUE(mm->spawnedOver);
    // 2.5 s of game time, the first real second of which runs at 0.55: 2.95 real seconds.
    scenario.RunSeconds(2.85);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Idle);
    // After 2.85 real seconds 0.55 + 1.85 = 2.4 s of game time have passed, just short of 2.5.
    // These 0.2 s carry it past.
    scenario.RunSeconds(0.2);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Win);
}

TEST_F(BattleScene, AfterTheBossTheWinWaitsForTheRoadToClear) {
    SetWaveMax(100);
    mm->waveLengthMultiplier = 0.02f;
    mm->waveIndex = 1;
    // Placed before the tick, so that the boss is the last in the list, and far enough up the road
    // to outlive the first part of the burst.
    engine::Ref<Monster> other(Spawn("m1 lesser demon", {0, 40, 0}));
    mm->SpawnMonster();
    Monster* boss = mm->monsterList.back();
    ASSERT_TRUE(boss->bossMonster);
    scenario.RunFrames(1);

    boss->characterLife->Hitted(1000000);
    const int32_t waves = mm->waveIndex;
    // A quick spawn rate, so that ticks would surely show in the next two seconds if they had not
    // stopped.
    mm->spawnSpeed = 1;
    scenario.RunSeconds(2);          // the boss's burst has not reached the far demon yet
    EXPECT_EQ(mm->waveIndex, waves); // no more ticks once the boss is dead
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Idle);
    ASSERT_TRUE(other);
    // The burst's tenth pulse strikes every monster left; the boss's slow motion made the first
    // real second 0.55 of game time.
    scenario.RunSeconds(1.5);
    EXPECT_FALSE(other);
    EXPECT_TRUE(mm->monsterList.empty());
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Idle);
    // The 2.5 s wait for the win starts when the road is clear and not at the boss's death: about
    // 3 s of game time had already passed at the check above without a win.
    scenario.RunSeconds(2.6);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Win);
}

TEST_F(BattleScene, PlayerDeathLosesTheRunAndStillShowsTheHit) {
    // The number shows the full blow of 1000, although the player's life stops at 0.
    auto red = +[](const TextEffect::Number& n) { return n.Text() == "受伤 1000"; };
    PlayerLife().Hitted(1000);
    EXPECT_EQ(PlayerLife().lifeCurrent, 0);
    EXPECT_TRUE(Player::instance->dead);
    EXPECT_EQ(GameManager::instance->thisGameState, GameManager::GameState::Lose);
    EXPECT_TRUE(PlayerLife().invincible);
    EXPECT_EQ(CountNumbers(red), 1);
    const CharacterLifeSliderPanel* hud = CharacterLifeSliderPanel::instance.Get();
    ASSERT_TRUE(hud && hud->lifeText);
    EXPECT_EQ(hud->lifeText->text, "0/" + std::to_string(PlayerLife().lifeMax));
}

TEST_F(BattleScene, AHitWhileInvincibleDoesNothing) {
    const Vector3 p = Player::instance->gameObject()->Position();
    Monster* near = Spawn("m1 lesser demon", p + Vector3(1, 0, 0));
    scenario.RunFrames(1);
    near->attackSpeed = 0; // it may close in, but never strikes
    PlayerLife().Hitted(1);
    const int life = PlayerLife().lifeCurrent;
    scenario.RunSeconds(0.3);
    // The demon started 1 away and would rather close in, so a distance over 1.5 shows that the
    // player's hit drove it back.
    EXPECT_GT((near->gameObject()->Position() - Player::instance->gameObject()->Position()).Magnitude(),
              1.5f);

    auto any = +[](const TextEffect::Number&) { return true; };
    // The first hit may have left texts of its own, so the blow that is ignored is judged by the
    // count not changing.
    const int texts = CountNumbers(any);
    PlayerLife().Hitted(5);
    EXPECT_EQ(PlayerLife().lifeCurrent, life);
    EXPECT_EQ(CountNumbers(any), texts);
    scenario.RunSeconds(3);
    EXPECT_FALSE(PlayerLife().invincible); // three real seconds later
}

TEST_F(BattleScene, AMonsterStruckInItsSpawnStepHasItsLifeAndDiesProperly) {
    SetWaveMax(100);
    mm->waveLengthMultiplier = 0.02f;
    mm->waveIndex = 1;
    mm->SpawnMonster(); // the boss, struck before any step has run its start-up
    ASSERT_EQ(mm->monsterList.size(), 1u);
    Monster* boss = mm->monsterList.front();
    CharacterLife& life = *boss->characterLife;
    // No frame has run since the spawn, so life, maximum and life bar have to be ready by the time
    // of this hit and not only after the demon's own start-up.
    life.Hitted(1);
    EXPECT_FALSE(life.IsDead());
    EXPECT_EQ(life.lifeCurrent, life.lifeMax - 1);
    EXPECT_TRUE(life.characterLifeSlider);
    scenario.RunFrames(1); // its own start-up must not undo the hit
    EXPECT_EQ(life.lifeCurrent, life.lifeMax - 1);

    life.Hitted(1000000);
    EXPECT_TRUE(mm->monsterList.empty());
    EXPECT_TRUE(mm->bossKilled);
    // The early hit must not make the death count twice or go uncounted.
    EXPECT_EQ(TempDataManager::instance->killMonsterCount, 1);
}

// A crowd of one demon kind wears all of that kind's looks, each a sprite the store holds, at the
// template's size: the looks change nothing but the picture.
TEST_F(BattleScene, ACrowdOfOneKindWearsEveryLookOfItsKind) {
    const char* kinds[] = {"m1 lesser demon", "m2 hound demon", "m3 spider demon",
                           "m4 mask demon",   "m5 horn demon",  "m6 shadow demon"};
    for (const char* kind : kinds) {
        std::vector<Monster*> crowd;
        // Eight to a row, 0.6 apart from x = -2.1 to 2.1, in five rows from y = 30 to 34. Forty
        // demons are plenty for three looks to appear.
        for (int i = 0; i < 40; ++i)
            crowd.push_back(
                Spawn(kind, {static_cast<float>(i % 8) * 0.6f - 2.1f, 30.0f + static_cast<float>(i / 8), 0}));
        scenario.RunFrames(1);
        // This reference points into the first demon, so it may be used only until the crowd is
        // destroyed below.
        const std::vector<std::string>& looks = crowd.front()->looks;
        ASSERT_EQ(looks.size(), 3u) << kind;
        std::set<std::string> worn;
        for (Monster* m : crowd) {
            const engine::SpriteRenderer* body = m->monsterSpriteRenderer.Get();
            ASSERT_TRUE(body);
            // Each demon must wear one of its kind's looks, and the size is compared with the
            // first demon's so that no look makes one larger or smaller.
            EXPECT_NE(std::find(looks.begin(), looks.end(), std::string(body->sprite)), looks.end()) << kind;
            EXPECT_EQ(body->size, crowd.front()->monsterSpriteRenderer->size) << kind;
            worn.insert(std::string(body->sprite));
        }
        // Being as many as the looks, with each already known to be one of them, means that all
        // were worn.
        EXPECT_EQ(worn.size(), looks.size()) << kind;
        for (const std::string& look : looks)
            EXPECT_TRUE(engine::ContentStore::Current()->FindFile(look, {"svg", "png"})) << look;
        for (Monster* m : crowd)
            engine::World::Current().Destroy(m->gameObject());
        // Lets the destroyed crowd go before the next kind is spawned in the same places.
        scenario.RunFrames(1);
    }
}
