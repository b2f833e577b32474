// The lightning and beast breaths: their numbers by level and modifiers, where their bullets go,
// and what each bullet strikes.

#include "BulletTestWorld.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/Camera.h"
#include "game/breath/beast/BeastBreathOne.h"
#include "game/breath/beast/BeastBreathTwo.h"
#include "game/breath/lightning/LightningBreathFour.h"
#include "game/breath/lightning/LightningBreathOne.h"
#include "game/breath/lightning/LightningBreathSeven.h"
#include "game/breath/lightning/LightningBreathSix.h"
#include "game/breath/lightning/LightningBreathThree.h"
#include "game/breath/lightning/LightningBreathTwo.h"
#include "game/bullet/beast/BeastBulletOne.h"
#include "game/bullet/beast/BeastBulletTwo.h"
#include "game/bullet/lightning/LightningBulletFour.h"
#include "game/bullet/lightning/LightningBulletOne.h"
#include "game/bullet/lightning/LightningBulletSeven.h"
#include "game/bullet/lightning/LightningBulletSix.h"
#include "game/bullet/lightning/LightningBulletThreeSingle.h"
#include "game/data/UpgradeDataSO.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

// A bare battle world with the shipped bullet templates, a player standing at the origin (the road
// does not move) and the camera's centre at the origin.
struct BreathTest : ::testing::Test {
    ShippedContent content;
    BulletTestWorld w{50}; // one fixed step per frame
    engine::GameObject* camera = nullptr;

    BreathTest() {
        engine::Random::Seed(7);
        camera = w.world.CreateGameObject("camera");
        camera->AddComponent<engine::Camera>();
        w.SetPlayerLife(100, 100);
        w.runner.RunFrames(1);
    }

    engine::GameObject& PlayerObject() { return *Player::instance->gameObject(); }

    // A breath on the player at `level`, with its own record (which gives it its type).
    template <class B>
    B* MakeBreath(const std::string& key, int level) {
        engine::GameObject* go = w.world.CreateGameObject(key, &PlayerObject());
        B* b = go->AddComponent<B>();
        b->upgradeDataSO = content.store.Load<UpgradeDataSO>("UpgradeDataSOs/" + key);
        b->level = level;
        b->InitData();
        return b;
    }
    template <class T>
    std::vector<T*> Live() {
        std::vector<T*> out;
        for (engine::Component* c : w.world.Components())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive() && c->gameObject()->ActiveInHierarchy())
                out.push_back(t);
        return out;
    }
    // Fires when the cycle next allows it: a full timer, then one step.
    void FireByCycle(BreathBase* b) {
        b->timer = 1;
        w.runner.RunFrames(1);
    }
};

} // namespace

TEST_F(BreathTest, LightningOneStrikesTheColumnOnTheSideOfTheViewWithMoreRoom) {
    auto* b = MakeBreath<LightningBreathOne>("lightning 1", 1);
    EXPECT_EQ(b->breathName, "lightning 1");
    EXPECT_EQ(b->dmg, 3);
    EXPECT_FLOAT_EQ(b->speed, 0.5f);
    EXPECT_FLOAT_EQ(b->width, 0.6f);
    EXPECT_FLOAT_EQ(b->length, 3);
    b->speed = 0; // fired by hand below

    struct Case {
        float playerY;   // the camera's centre is at 0
        float direction; // +1: the column runs up from the player, -1: down
    };
    for (const Case c : {Case{-0.5f, 1}, Case{0.5f, -1}}) {
        SCOPED_TRACE(c.playerY);
        PlayerObject().SetPosition(Vector3(0, c.playerY, 0));
        const Vector3 p = PlayerObject().Position();
        auto ahead = w.MakeMonster(p + Vector3(0.25f, 2.9f * c.direction, 0));
        auto behind = w.MakeMonster(p + Vector3(0, -0.5f * c.direction, 0));
        auto beside = w.MakeMonster(p + Vector3(0.35f, 1.5f * c.direction, 0)); // the column is 0.6 wide
        b->Work();
        w.runner.RunFrames(1);
        std::vector<LightningBulletOne*> columns = Live<LightningBulletOne>();
        ASSERT_EQ(columns.size(), 1u);
        EXPECT_NEAR(columns[0]->gameObject()->Position().y, p.y + 1.5f * c.direction, 1e-4f);
        EXPECT_EQ(w.Hits(ahead), 3); // its first tick
        EXPECT_EQ(w.Hits(behind), 0);
        EXPECT_EQ(w.Hits(beside), 0);
        w.runner.RunSeconds(2); // the column is gone
        for (auto* m : {&ahead, &behind, &beside})
            (*m)->gameObject()->SetPosition(Vector3(50, 50, 0));
    }
}

TEST_F(BreathTest, LightningThreeAtLevelTwoDropsSixteenStrikesAroundThePlayer) {
    auto* b = MakeBreath<LightningBreathThree>("lightning 3", 2);
    EXPECT_EQ(b->workTime, 16);
    EXPECT_EQ(b->dmg, 3);
    EXPECT_FLOAT_EQ(b->radius, 1.4f);
    b->speed = 0;
    b->Work();
    std::set<std::pair<uint32_t, uint32_t>> seen; // ids: a freed drop's memory may hold the next
    for (int frame = 0; frame < 40; ++frame) {    // each drop lives 0.3 s, one falls every 0.02 s
        w.runner.RunFrames(1);
        for (LightningBulletThreeSingle* drop : Live<LightningBulletThreeSingle>()) {
            if (!seen.insert({drop->Id().index, drop->Id().generation}).second) continue;
            EXPECT_EQ(drop->dmg, 3);
            EXPECT_FLOAT_EQ(drop->radius, 0.5f);
            const float d = drop->gameObject()->Position().Magnitude();
            EXPECT_GE(d, 0.75f * 1.4f - 1e-4f);
            EXPECT_LE(d, 1.4f + 1e-4f);
        }
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(BreathTest, AimedLightningAsksForATargetAndFiresOnlyAtOneStrictlyInRange) {
    auto* four = MakeBreath<LightningBreathFour>("lightning 4", 1);
    EXPECT_TRUE(four->needTarget); // set by the breath itself, whatever the scene says
    auto* two = MakeBreath<LightningBreathTwo>("lightning 2", 1);
    EXPECT_TRUE(two->needTarget);
    two->speed = 0;
    EXPECT_FLOAT_EQ(four->radius, 1);

    auto edge = w.MakeMonster(Vector3(1, 0, 0));
    FireByCycle(four);
    EXPECT_TRUE(Live<LightningBulletFour>().empty());
    EXPECT_GE(four->timer, 1); // stays full, searching every step

    auto close = w.MakeMonster(Vector3(0.99f, 0, 0));
    w.runner.RunFrames(1);
    std::vector<LightningBulletFour*> blades = Live<LightningBulletFour>();
    ASSERT_EQ(blades.size(), 1u);
    // A box from the player to `length` (2.4) toward the demon.
    EXPECT_NEAR(blades[0]->gameObject()->Position().x, 1.2f, 1e-4f);
    EXPECT_NEAR(blades[0]->gameObject()->Up().x, 1, 1e-4f);
    EXPECT_EQ(w.Hits(close), 5); // one tick of 2 x 1 + 3
    EXPECT_EQ(w.Hits(edge), 5);  // inside the box, though it was outside the search

    // The search's monster gone before the shot: nothing is fired.
    w.runner.RunSeconds(2);
    four->targetMonster = close;
    w.world.Destroy(close->gameObject());
    four->Work();
    w.runner.RunFrames(1);
    EXPECT_TRUE(Live<LightningBulletFour>().empty());
}

TEST_F(BreathTest, LightningSixRingStrikesOnlyItsBandOncePerFiring) {
    auto* b = MakeBreath<LightningBreathSix>("lightning 6", 1);
    EXPECT_FLOAT_EQ(b->radius, 0.9f);
    EXPECT_FLOAT_EQ(b->ringWidth, 0.3f);
    EXPECT_EQ(b->dmg, 8);
    b->speed = 0;
    auto onRing = w.MakeMonster(Vector3(0.7f, 0, 0));
    auto inside = w.MakeMonster(Vector3(0, 0.5f, 0));
    auto outside = w.MakeMonster(Vector3(-0.95f, 0, 0));
    b->Work();
    w.runner.RunSeconds(1);
    EXPECT_EQ(w.Hits(onRing), 8); // once
    EXPECT_EQ(w.Hits(inside), 0);
    EXPECT_EQ(w.Hits(outside), 0);
}

TEST_F(BreathTest, LightningSevenRisesTwoStepsStrikesAtTheThirdAndNeverAgain) {
    auto* b = MakeBreath<LightningBreathSeven>("lightning 7", 1);
    EXPECT_FLOAT_EQ(b->length, 1.5f);
    EXPECT_FLOAT_EQ(b->width, 3);
    EXPECT_EQ(b->dmg, 15);
    b->speed = 0;
    auto high = w.MakeMonster(Vector3(1.4f, 2.6f, 0)); // in the box around the height reached
    auto low = w.MakeMonster(Vector3(0, 0.5f, 0));     // below it
    b->Work();
    w.runner.RunFrames(1);
    std::vector<LightningBulletSeven*> falls = Live<LightningBulletSeven>();
    ASSERT_EQ(falls.size(), 1u);
    engine::Ref<LightningBulletSeven> fall(falls[0]);
    EXPECT_NEAR(fall->gameObject()->Position().y, 1, 1e-4f);
    EXPECT_FALSE(fall->dealDmg);
    w.runner.RunFrames(1);
    EXPECT_NEAR(fall->gameObject()->Position().y, 2, 1e-4f);
    EXPECT_FALSE(fall->dealDmg);
    EXPECT_EQ(w.Hits(high), 0);
    w.runner.RunFrames(1);
    EXPECT_TRUE(fall->dealDmg);
    EXPECT_EQ(w.Hits(high), 15);
    EXPECT_EQ(w.Hits(low), 0);
    w.runner.RunFrames(10);
    ASSERT_TRUE(fall);
    EXPECT_NEAR(fall->gameObject()->Position().y, 2, 1e-4f); // stays above its target height
    w.runner.RunSeconds(2);
    EXPECT_FALSE(fall);
    EXPECT_EQ(w.Hits(high), 15);
}

TEST_F(BreathTest, BeastOneNumbersByLevelAndSpeedBonusWithItsBoxAheadOfThePlayer) {
    struct Case {
        int level;
        float speedBonus;
        int dmg;
        float width, length, speed;
    };
    for (const Case c : {Case{1, 0, 5, 0.6f, 1.2f, 0.9f}, Case{3, 0.5f, 9, 1.0f, 2.0f, 2.25f}}) {
        SCOPED_TRACE(c.level);
        w.Temp().beastBreathAdditionalSpeed = c.speedBonus;
        auto* b = MakeBreath<BeastBreathOne>("beast 1", c.level);
        EXPECT_EQ(b->dmg, c.dmg);
        EXPECT_FLOAT_EQ(b->width, c.width);
        EXPECT_FLOAT_EQ(b->length, c.length);
        EXPECT_FLOAT_EQ(b->speed, c.speed);
        b->level = 0; // idle from here on
    }
    w.Temp().beastBreathAdditionalSpeed = 0;
    auto* b = MakeBreath<BeastBreathOne>("beast 1", 1);
    b->speed = 0;
    auto ahead = w.MakeMonster(Vector3(0.2f, 1.1f, 0));
    auto behind = w.MakeMonster(Vector3(0, -0.3f, 0));
    b->Work();
    w.runner.RunFrames(1);
    std::vector<BeastBulletOne*> thrusts = Live<BeastBulletOne>();
    ASSERT_EQ(thrusts.size(), 1u);
    EXPECT_NEAR(thrusts[0]->gameObject()->Position().y, 0.6f, 1e-4f);
    EXPECT_EQ(w.Hits(ahead), 5);
    EXPECT_EQ(w.Hits(behind), 0);
}

TEST_F(BreathTest, BeastTwoKeepsItsLevelNumbersWhateverTheModifiersAndStrikesAroundThePlayer) {
    TempDataManager& tm = w.Temp();
    tm.allBreathAdditionalDmg = 0.5f;
    tm.beastBreathAdditionalDmg = 0.5f;
    tm.beastBreathAdditionalSpeed = 0.5f;
    tm.allBreathAdditionalSpeed = 0.5f;
    tm.allBreathAdditionalRange = 0.5f;
    tm.beastBreathAdditionalRange = 0.5f;
    tm.circleShapeAdditionalRange = 0.5f;
    auto* b = MakeBreath<BeastBreathTwo>("beast 2", 2);
    EXPECT_EQ(b->dmg, 4);
    EXPECT_FLOAT_EQ(b->speed, 0.4f);
    EXPECT_FLOAT_EQ(b->radius, 1.0f);
    b->speed = 0;

    // Far from the world origin, where the template would have put it.
    PlayerObject().SetPosition(Vector3(1, -2.5f, 0));
    auto byPlayer = w.MakeMonster(Vector3(1.5f, -2, 0));
    auto byOrigin = w.MakeMonster(Vector3(0, 0.2f, 0));
    b->Work();
    w.runner.RunFrames(1);
    std::vector<BeastBulletTwo*> claws = Live<BeastBulletTwo>();
    ASSERT_EQ(claws.size(), 1u);
    EXPECT_EQ(claws[0]->gameObject()->Position(), PlayerObject().Position());
    EXPECT_GT(w.Hits(byPlayer), 0); // the bullet's own damage modifiers still apply
    EXPECT_EQ(w.Hits(byOrigin), 0);
}

TEST_F(BreathTest, LightningAndBeastRangeUpgradesAddToTheAllBreathRange) {
    TempDataManager& tm = w.Temp();
    tm.allBreathAdditionalRange = 0.25f;
    tm.lightningBreathAdditionalRange = 0.25f;
    tm.beastBreathAdditionalRange = 0.5f;
    tm.waterBreathAdditionalRange = 0.75f;
    tm.bloodBreathAdditionalRange = 1;
    struct Case {
        BreathType type;
        float range;
    };
    for (const Case c :
         {Case{BreathType::Water, 0.75f}, Case{BreathType::Lightning, 0.5f}, Case{BreathType::Beast, 0.75f},
          Case{BreathType::Fire, 0.25f}, Case{BreathType::Blood, 1}})
        EXPECT_FLOAT_EQ(tm.BreathRangeBonus(c.type), c.range) << static_cast<int>(c.type);

    EXPECT_FLOAT_EQ(MakeBreath<LightningBreathTwo>("lightning 2", 1)->radius, 1.2f * 1.5f);
    auto* beast = MakeBreath<BeastBreathOne>("beast 1", 1);
    EXPECT_FLOAT_EQ(beast->width, 0.6f * 1.75f);
    EXPECT_FLOAT_EQ(beast->length, 1.2f * 1.75f);

    // Without a type range of its own taken, a lightning breath is as wide as before.
    tm.lightningBreathAdditionalRange = 0;
    EXPECT_FLOAT_EQ(MakeBreath<LightningBreathTwo>("lightning 2", 1)->radius, 1.2f * 1.25f);
}
