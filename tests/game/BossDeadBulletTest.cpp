// The demon king's death burst: its growing pulses, the strike on every monster from the tenth
// pulse on, the player left untouched, and a boss that dies after the player.

#include "BattleSceneFixture.h"
#include "BulletTestWorld.h"

#include "engine/GameObject.h"
#include "game/bullet/BossDeadBullet.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/scenario/SampleFight.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Vector3;
using namespace game;

namespace {

constexpr int kTough = 1 << 30; // survives every pulse, so each strike can be counted

struct BossBurstTest : ::testing::Test {
    BulletTestWorld w{50}; // one fixed step per frame

    BossDeadBullet* MakeBurst(Vector3 pos) {
        engine::GameObject* go = w.world.CreateGameObject("burst");
        go->SetPosition(pos);
        return go->AddComponent<BossDeadBullet>();
    }
    engine::Ref<Monster> Tough(Vector3 pos) {
        engine::Ref<Monster> m = w.MakeMonster(pos);
        m->lifeMax = kTough;
        return m;
    }
    static int Strikes(const engine::Ref<Monster>& m) {
        return (kTough - m->characterLife->lifeCurrent) / BossDeadBullet::kPulseDmg;
    }
    // Runs until the burst's next pulse has been made (or it is gone).
    void NextPulse(const engine::Ref<BossDeadBullet>& b) {
        const int before = b->attakIndex;
        for (int i = 0; i < 100 && b && b->attakIndex == before; ++i)
            w.runner.RunFrames(1);
    }
};

} // namespace

TEST_F(BossBurstTest, PulsesGrowByThreeAndFromTheTenthStrikeEveryMonster) {
    engine::Ref<BossDeadBullet> b = MakeBurst(Vector3::Zero());
    auto near = Tough(Vector3(2, 0, 0));
    auto far = Tough(Vector3(0, 28, 0));
    w.runner.RunFrames(1);
    EXPECT_EQ(b->attakIndex, 0);

    // The first pulse waits for a quarter of a scaled second: 13 steps of 0.02.
    w.runner.RunFrames(11);
    EXPECT_EQ(b->attakIndex, 0);
    w.runner.RunFrames(1);
    ASSERT_EQ(b->attakIndex, 1);
    EXPECT_EQ(b->radius, 0);
    EXPECT_EQ(b->dmg, BossDeadBullet::kPulseDmg);
    EXPECT_EQ(Strikes(near), 0); // radius 0 hits nothing

    for (int pulse = 2; pulse <= 11; ++pulse) {
        NextPulse(b);
        ASSERT_EQ(b->attakIndex, pulse);
        EXPECT_FLOAT_EQ(b->radius, 3.0f * static_cast<float>(pulse - 1)) << "pulse " << pulse;
        // From the second pulse (radius 3) on, every circle reaches the near monster; from the
        // tenth on, the strike on every monster adds one more.
        EXPECT_EQ(Strikes(near), (pulse - 1) + (pulse >= 10 ? pulse - 9 : 0)) << "pulse " << pulse;
        // The far one is 28 away: the tenth circle (radius 27) misses it, its strike does not;
        // the eleventh circle (30) and strike both reach it.
        const int farExpected = pulse < 10 ? 0 : pulse == 10 ? 1 : 3;
        EXPECT_EQ(Strikes(far), farExpected) << "pulse " << pulse;
    }
}

TEST_F(BossBurstTest, FollowsThePlayerButNeverHurtsThem) {
    w.SetPlayerLife(100, 100);
    w.runner.RunFrames(1);
    w.SetPlayerLife(40, 100);
    const Vector3 at(1.5f, 0, 0);
    Player::instance->gameObject()->SetPosition(at);
    engine::Ref<BossDeadBullet> b = MakeBurst(Vector3::Zero());
    auto byPlayer = Tough(at + Vector3(0, 2.5f, 0));
    auto byOrigin = Tough(Vector3(-2.5f, 0, 0)); // near where the burst began, 4 from the player
    NextPulse(b);
    NextPulse(b); // radius 3, on the player
    EXPECT_EQ(b->gameObject()->Position(), at);
    EXPECT_EQ(Strikes(byPlayer), 1);
    EXPECT_EQ(Strikes(byOrigin), 0);

    w.runner.RunSeconds(11); // the whole burst, every pulse and strike
    EXPECT_FALSE(b);         // it lives 10 scaled seconds
    CharacterLife* life = Player::instance->GetComponent<CharacterLife>();
    EXPECT_EQ(life->lifeCurrent, 40);
    EXPECT_FALSE(Player::instance->dead);
    // About forty pulses came: 38 circles reached the first monster, 30 strikes on everyone as well.
    EXPECT_GE(Strikes(byPlayer), 60);
}

TEST_F(BossBurstTest, StrikeOnEveryMonsterWalksTheListAsItWasAndSparesTheDead) {
    std::vector<engine::Ref<Monster>> crowd;
    for (int i = 0; i < 5; ++i)
        crowd.push_back(
            w.MakeMonster(Vector3(static_cast<float>(i) * 40, 0, 0))); // 1000 life: one strike kills
    w.runner.RunFrames(1);
    crowd[2]->Hitted(BulletTestWorld::kLife); // already dead before the strike
    ASSERT_EQ(w.monsters->monsterList.size(), 4u);
    EXPECT_EQ(BossDeadBullet::StrikeAllMonsters(BossDeadBullet::kPulseDmg), 4);
    EXPECT_TRUE(w.monsters->monsterList.empty());
    EXPECT_EQ(BossDeadBullet::StrikeAllMonsters(BossDeadBullet::kPulseDmg), 0);
}

namespace {

struct BossDeathScene : gametest::BattleScene {
    std::vector<BossDeadBullet*> Bursts() {
        std::vector<BossDeadBullet*> out;
        for (engine::Component* c : scenario.World().Components())
            if (auto* b = dynamic_cast<BossDeadBullet*>(c); b && c->IsAlive()) out.push_back(b);
        return out;
    }
};

} // namespace

TEST_F(BossDeathScene, ABossKilledAfterThePlayerIsGoneStillBurstsWhereItFell) {
    const Vector3 playerPos = Player::instance->gameObject()->Position();
    Monster* boss = Spawn("boss1 drum demon", playerPos + Vector3(1, 3, 0));
    boss->BecomeBoss();
    engine::Ref<Monster> farAway(Spawn("m1 lesser demon", playerPos + Vector3(2, 40, 0)));
    scenario.RunFrames(2);

    // The player falls; the object goes soon after while bullets are still in flight.
    Player::instance->PlayerDead();
    scenario.World().Destroy(Player::instance->gameObject());
    scenario.RunFrames(2);
    ASSERT_FALSE(Player::instance);

    const Vector3 bossPos = boss->gameObject()->Position();
    boss->Hitted(1 << 30);
    std::vector<BossDeadBullet*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    engine::Ref<BossDeadBullet> burst(bursts[0]);
    EXPECT_EQ(burst->gameObject()->Position(), bossPos);

    scenario.RunSeconds(3.5); // past the tenth pulse, with the first real second slowed to 0.55
    ASSERT_TRUE(burst);
    EXPECT_GE(burst->attakIndex, BossDeadBullet::kStrikeAllFrom);
    EXPECT_FALSE(farAway);                                            // struck wherever it stood
    EXPECT_TRUE(mm->monsterList.empty());                             // the road is clear
    EXPECT_NEAR(burst->gameObject()->Position().y, bossPos.y, 1e-4f); // no road to ride without a player
}

TEST_F(BossDeathScene, TheBurstSampleSetsTheBurstOnTheSwordsmanInACrowd) {
    const size_t before = mm->monsterList.size();
    StartSample("burst");
    std::vector<BossDeadBullet*> bursts = Bursts();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->gameObject()->Position(), Player::instance->gameObject()->Position());
    EXPECT_EQ(mm->monsterList.size(), before + 160);
    scenario.RunSeconds(3); // past the tenth pulse: the whole crowd is struck
    EXPECT_TRUE(mm->monsterList.empty());
}
