// The lightning and beast breaths: their numbers by level and modifiers, where their bullets go,
// and what each bullet strikes.

#include "BreathTestSupport.h"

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

// The breath test world with a player standing at the origin (the road does not move), the breath
// holder on the player and the camera's centre at the origin.
struct LightningBeastTest : ::testing::Test {
    BreathTestWorld w;
    Player* player = nullptr;

    LightningBeastTest() {
        // A fixed seed makes random choices, such as where the drops of the third lightning breath
        // fall, the same in each run.
        engine::Random::Seed(7);
        w.world.CreateGameObject("camera")->AddComponent<engine::Camera>();
        player = w.MakePlayer(Vector3::Zero());
        // As a child of the player the holder moves along when a test sets the player's position,
        // so breaths fire from where the player stands.
        w.controller->gameObject()->SetParent(player->gameObject());
        w.runner.RunFrames(1);
    }

    engine::GameObject& PlayerObject() { return *player->gameObject(); }

    void FireByCycle(BreathBase* b) { w.FireByCycle(b); }
    // Collects the objects of one bullet type that are alive now. The pointers are good only until
    // the bullets go, so tests ask again after running frames.
    template <class T>
    std::vector<T*> Live() {
        return LiveObjects<T>(w.world);
    }
};

} // namespace

TEST_F(LightningBeastTest, LightningOneStrikesTheColumnOnTheSideOfTheViewWithMoreRoom) {
    auto* b = w.AddBreath<LightningBreathOne>(1);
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
    // At -0.5 the player is below the camera's centre and has more room above, so the column runs
    // up; at 0.5 it runs down. The offsets below are multiplied by the direction, so one layout
    // serves both cases.
    for (const Case c : {Case{-0.5f, 1}, Case{0.5f, -1}}) {
        SCOPED_TRACE(c.playerY);
        PlayerObject().SetPosition(Vector3(0, c.playerY, 0));
        const Vector3 p = PlayerObject().Position();
        // Just inside the column on both axes: 0.25 is under half the width (0.3) and 2.9 is under
        // the length (3). The demon beside it, at 0.35, is just outside the same half width.
        auto ahead = w.MakeMonster(p + Vector3(0.25f, 2.9f * c.direction, 0));
        auto behind = w.MakeMonster(p + Vector3(0, -0.5f * c.direction, 0));
        auto beside = w.MakeMonster(p + Vector3(0.35f, 1.5f * c.direction, 0)); // the column is 0.6 wide
        b->Work();
        w.runner.RunFrames(1);
        std::vector<LightningBulletOne*> columns = Live<LightningBulletOne>();
        ASSERT_EQ(columns.size(), 1u);
        // The column is placed by its centre, half its length from the player: 1.5 ahead, so y is
        // 1 for the player at -0.5 and -1 for the player at 0.5.
        EXPECT_NEAR(columns[0]->gameObject()->Position().y, p.y + 1.5f * c.direction, 1e-4f);
        EXPECT_EQ(w.Damage(ahead), 3); // its first tick
        EXPECT_EQ(w.Damage(behind), 0);
        EXPECT_EQ(w.Damage(beside), 0);
        w.runner.RunSeconds(2); // the column is gone
        // Moves this case's demons far away, so they play no part in the second case.
        for (auto* m : {&ahead, &behind, &beside})
            (*m)->gameObject()->SetPosition(Vector3(50, 50, 0));
    }
}

TEST_F(LightningBeastTest, LightningThreeAtLevelTwoDropsSixteenStrikesAroundThePlayer) {
    auto* b = w.AddBreath<LightningBreathThree>(2);
    EXPECT_EQ(b->workTime, 16);
    EXPECT_EQ(b->dmg, 3);
    EXPECT_FLOAT_EQ(b->radius, 1.4f);
    // With speed 0 the cycle does not fire by itself, so all drops seen below come from the single
    // Work call.
    b->speed = 0;
    b->Work();
    std::set<std::pair<uint32_t, uint32_t>> seen; // ids: a freed drop's memory may hold the next
    // Sixteen drops at 0.02 s apart take about 0.3 s to fall, so the first are vanishing while the
    // last appear. No single frame can be trusted to hold all sixteen, which is why they are
    // gathered frame by frame.
    for (int frame = 0; frame < 40; ++frame) {    // each drop lives 0.3 s, one falls every 0.02 s
        w.runner.RunFrames(1);
        for (LightningBulletThreeSingle* drop : Live<LightningBulletThreeSingle>()) {
            // insert reports false for an id already in the set, so each drop is checked once, on
            // the first frame it is seen.
            if (!seen.insert({drop->Id().index, drop->Id().generation}).second) continue;
            EXPECT_EQ(drop->dmg, 3);
            EXPECT_FLOAT_EQ(drop->radius, 0.5f);
            const float d = drop->gameObject()->Position().Magnitude();
            // The player stands at the origin, so a drop's distance from there is its distance
            // from the player. It must lie in the outer quarter of the radius: from 0.75 x 1.4 =
            // 1.05 to 1.4.
            EXPECT_GE(d, 0.75f * 1.4f - 1e-4f);
            EXPECT_LE(d, 1.4f + 1e-4f);
        }
    }
    EXPECT_EQ(seen.size(), 16u);
}

TEST_F(LightningBeastTest, AimedLightningAsksForATargetAndFiresOnlyAtOneStrictlyInRange) {
    auto* four = w.AddBreath<LightningBreathFour>(1);
    EXPECT_TRUE(four->needTarget); // set by the breath itself, whatever the scene says
    auto* two = w.AddBreath<LightningBreathTwo>(1);
    EXPECT_TRUE(two->needTarget);
    // Keeps the second breath from firing, since its strikes would spoil the damage counted for
    // the fourth.
    two->speed = 0;
    EXPECT_FLOAT_EQ(four->radius, 1);

    // Exactly at the radius of 1, which does not count as in range, so the full cycle below finds
    // no target.
    auto edge = w.MakeMonster(Vector3(1, 0, 0));
    FireByCycle(four);
    EXPECT_TRUE(Live<LightningBulletFour>().empty());
    EXPECT_GE(four->timer, 1); // stays full, searching every step

    // Now one demon is strictly inside the radius. The timer was left full, so the breath fires in
    // the next frame without waiting for another cycle.
    auto close = w.MakeMonster(Vector3(0.99f, 0, 0));
    w.runner.RunFrames(1);
    std::vector<LightningBulletFour*> blades = Live<LightningBulletFour>();
    ASSERT_EQ(blades.size(), 1u);
    // A box from the player to `length` (2.4) toward the demon.
    EXPECT_NEAR(blades[0]->gameObject()->Position().x, 1.2f, 1e-4f);
    // The box's own up axis is turned toward the target, here along +x.
    EXPECT_NEAR(blades[0]->gameObject()->Up().x, 1, 1e-4f);
    EXPECT_EQ(w.Damage(close), 5); // one tick of 2 x 1 + 3
    EXPECT_EQ(w.Damage(edge), 5);  // inside the box, though it was outside the search

    // The search's monster gone before the shot: nothing is fired.
    w.runner.RunSeconds(2);
    // The target is set by hand and then destroyed, so Work meets a ref whose object is gone. The
    // demon at distance 1 is still not strictly in range and cannot take its place.
    four->targetMonster = close;
    w.world.Destroy(close->gameObject());
    four->Work();
    w.runner.RunFrames(1);
    EXPECT_TRUE(Live<LightningBulletFour>().empty());
}

TEST_F(LightningBeastTest, LightningSixRingStrikesOnlyItsBandOncePerFiring) {
    auto* b = w.AddBreath<LightningBreathSix>(1);
    EXPECT_FLOAT_EQ(b->radius, 0.9f);
    EXPECT_FLOAT_EQ(b->ringWidth, 0.3f);
    EXPECT_EQ(b->dmg, 8);
    b->speed = 0;
    // The ring covers the distances from 0.9 - 0.3 = 0.6 to 0.9. The demons at 0.7, 0.5 and 0.95
    // are therefore on it, within its hole and beyond its edge.
    auto onRing = w.MakeMonster(Vector3(0.7f, 0, 0));
    auto inside = w.MakeMonster(Vector3(0, 0.5f, 0));
    auto outside = w.MakeMonster(Vector3(-0.95f, 0, 0));
    b->Work();
    // A whole second leaves time for a second strike to show: the first demon would then have
    // taken 16 and not 8.
    w.runner.RunSeconds(1);
    EXPECT_EQ(w.Damage(onRing), 8); // once
    EXPECT_EQ(w.Damage(inside), 0);
    EXPECT_EQ(w.Damage(outside), 0);
}

TEST_F(LightningBeastTest, LightningSevenRisesTwoStepsStrikesAtTheThirdAndNeverAgain) {
    auto* b = w.AddBreath<LightningBreathSeven>(1);
    EXPECT_FLOAT_EQ(b->length, 1.5f);
    EXPECT_FLOAT_EQ(b->width, 3);
    EXPECT_EQ(b->dmg, 15);
    b->speed = 0;
    // The box is 3 wide and 1.5 high. Around the height of 2 it spans x from -1.5 to 1.5 and y
    // from 1.25 to 2.75, so (1.4, 2.6) is just inside and a demon at height 0.5 is not.
    auto high = w.MakeMonster(Vector3(1.4f, 2.6f, 0)); // in the box around the height reached
    auto low = w.MakeMonster(Vector3(0, 0.5f, 0));     // below it
    b->Work();
    w.runner.RunFrames(1);
    std::vector<LightningBulletSeven*> falls = Live<LightningBulletSeven>();
    ASSERT_EQ(falls.size(), 1u);
    // A ref turns false when the bullet is destroyed, which the end of the test relies on; the raw
    // pointer in the vector could not tell.
    engine::Ref<LightningBulletSeven> fall(falls[0]);
    // Each of the first two frames lifts the bullet by 1, to 1 and then 2, without damage. The
    // third frame strikes and lifts it no further.
    EXPECT_NEAR(fall->gameObject()->Position().y, 1, 1e-4f);
    EXPECT_FALSE(fall->dealDmg);
    w.runner.RunFrames(1);
    EXPECT_NEAR(fall->gameObject()->Position().y, 2, 1e-4f);
    EXPECT_FALSE(fall->dealDmg);
    EXPECT_EQ(w.Damage(high), 0);
    w.runner.RunFrames(1);
    EXPECT_TRUE(fall->dealDmg);
    EXPECT_EQ(w.Damage(high), 15);
    EXPECT_EQ(w.Damage(low), 0);
    w.runner.RunFrames(10);
    ASSERT_TRUE(fall);
    EXPECT_NEAR(fall->gameObject()->Position().y, 2, 1e-4f); // stays above its target height
    w.runner.RunSeconds(2);
    EXPECT_FALSE(fall);
    // Still the damage of the one strike, although the bullet stayed over the demon for frames
    // after it.
    EXPECT_EQ(w.Damage(high), 15);
}

TEST_F(LightningBeastTest, BeastOneNumbersByLevelAndSpeedBonusWithItsBoxAheadOfThePlayer) {
    struct Case {
        int level;
        float speedBonus;
        int dmg;
        float width, length, speed;
    };
    for (const Case c : {Case{1, 0, 5, 0.6f, 1.2f, 0.9f}, Case{3, 0.5f, 9, 1.0f, 2.0f, 2.25f}}) {
        SCOPED_TRACE(c.level);
        // The bonus is set before the breath is added, because its numbers are read straight after
        // that with no frame run between.
        w.Temp().beastBreathAdditionalSpeed = c.speedBonus;
        auto* b = w.AddBreath<BeastBreathOne>(c.level);
        EXPECT_EQ(b->dmg, c.dmg);
        EXPECT_FLOAT_EQ(b->width, c.width);
        EXPECT_FLOAT_EQ(b->length, c.length);
        EXPECT_FLOAT_EQ(b->speed, c.speed);
        b->level = 0; // idle from here on
    }
    // The breath that is fired below must have the plain level 1 numbers, without the bonus of the
    // last case.
    w.Temp().beastBreathAdditionalSpeed = 0;
    auto* b = w.AddBreath<BeastBreathOne>(1);
    b->speed = 0;
    // Near the far corner of the box, which is 0.6 wide and 1.2 long and starts at the player: 0.2
    // is under 0.3 and 1.1 is under 1.2. Its centre is thus 0.6 ahead, as checked below.
    auto ahead = w.MakeMonster(Vector3(0.2f, 1.1f, 0));
    auto behind = w.MakeMonster(Vector3(0, -0.3f, 0));
    b->Work();
    w.runner.RunFrames(1);
    std::vector<BeastBulletOne*> thrusts = Live<BeastBulletOne>();
    ASSERT_EQ(thrusts.size(), 1u);
    EXPECT_NEAR(thrusts[0]->gameObject()->Position().y, 0.6f, 1e-4f);
    EXPECT_EQ(w.Damage(ahead), 5);
    EXPECT_EQ(w.Damage(behind), 0);
}

TEST_F(LightningBeastTest, BeastTwoKeepsItsLevelNumbersWhateverTheModifiersAndStrikesAroundThePlayer) {
    // Every modifier here is raised by half before the breath is added, so one that leaked in
    // would show: damage 4 would become 6 and radius 1.0 would become 1.5.
    TempDataManager& tm = w.Temp();
    tm.allBreathAdditionalDmg = 0.5f;
    tm.beastBreathAdditionalDmg = 0.5f;
    tm.beastBreathAdditionalSpeed = 0.5f;
    tm.allBreathAdditionalSpeed = 0.5f;
    tm.allBreathAdditionalRange = 0.5f;
    tm.beastBreathAdditionalRange = 0.5f;
    tm.circleShapeAdditionalRange = 0.5f;
    auto* b = w.AddBreath<BeastBreathTwo>(2);
    EXPECT_EQ(b->dmg, 4);
    EXPECT_FLOAT_EQ(b->speed, 0.4f);
    EXPECT_FLOAT_EQ(b->radius, 1.0f);
    b->speed = 0;

    // Far from the world origin, where the template would have put it.
    PlayerObject().SetPosition(Vector3(1, -2.5f, 0));
    // Half a unit from the player on each axis, about 0.71 away and so within the radius of 1. The
    // other demon is only 0.2 from the world origin but almost 2.9 from the player, so it would be
    // hit only by a claw left at the origin.
    auto byPlayer = w.MakeMonster(Vector3(1.5f, -2, 0));
    auto byOrigin = w.MakeMonster(Vector3(0, 0.2f, 0));
    b->Work();
    w.runner.RunFrames(1);
    std::vector<BeastBulletTwo*> claws = Live<BeastBulletTwo>();
    ASSERT_EQ(claws.size(), 1u);
    EXPECT_EQ(claws[0]->gameObject()->Position(), PlayerObject().Position());
    EXPECT_GT(w.Damage(byPlayer), 0); // the bullet's own damage modifiers still apply
    EXPECT_EQ(w.Damage(byOrigin), 0);
}

TEST_F(LightningBeastTest, LightningAndBeastRangeUpgradesAddToTheAllBreathRange) {
    TempDataManager& tm = w.Temp();
    // Lightning (0.25 + 0.25) and beast (0.25 + 0.5) add their own range to the one for all
    // breaths. Water and blood are expected to give their own value alone, 0.75 and 1, and fire,
    // with no range of its own set here, gives the common 0.25.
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

    // The bonus is a share on top of the level's number: 1.2 x (1 + 0.5) = 1.8.
    EXPECT_FLOAT_EQ(w.AddBreath<LightningBreathTwo>(1)->radius, 1.2f * 1.5f);
    auto* beast = w.AddBreath<BeastBreathOne>(1);
    // Both sides of the box grow by the beast bonus of 0.75: the width to 1.05 and the length to
    // 2.1.
    EXPECT_FLOAT_EQ(beast->width, 0.6f * 1.75f);
    EXPECT_FLOAT_EQ(beast->length, 1.2f * 1.75f);

    // Without a type range of its own taken, a lightning breath is as wide as before.
    tm.lightningBreathAdditionalRange = 0;
    // Only the common 0.25 is left: 1.2 x 1.25 = 1.5.
    EXPECT_FLOAT_EQ(w.AddBreath<LightningBreathTwo>(1)->radius, 1.2f * 1.25f);
}
