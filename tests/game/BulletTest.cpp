// Bullets: the attack shapes' timing and reach, and the run's damage modifiers.

#include "BulletTestWorld.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "game/bullet/BulletNormal.h"
#include "game/manager/TempDataManager.h"

#include <gtest/gtest.h>

#include <map>

using engine::Vector3;
using namespace game;
using Shape = BulletNormal::BulletShapeType;

namespace {

struct BulletTest : ::testing::Test {
    BulletTestWorld w{100}; // 10 ms frames, to see the shapes' rhythm

    BulletNormal* MakeBullet(Shape shape, Vector3 pos, int workTime) {
        engine::GameObject* go = w.world.CreateGameObject("bullet");
        go->SetPosition(pos);
        auto* b = go->AddComponent<BulletNormal>();
        b->thisBulletShapeType = shape;
        b->workTime = workTime;
        b->lastTime = 5;
        return b;
    }
    // A bullet that throws plain child bullets (hidden under it) as dots or onto targets.
    BulletNormal* MakeThrower(Shape shape, int workTime) {
        BulletNormal* b = MakeBullet(shape, Vector3::Zero(), workTime);
        engine::GameObject* child = w.world.CreateGameObject("child", b->gameObject());
        child->SetActive(false);
        Bullet* c = child->AddComponent<Bullet>();
        c->lastTime = 5;
        b->childBulletPrefab = c;
        return b;
    }
    std::vector<Bullet*> ThrownChildren(const Bullet* parent) {
        std::vector<Bullet*> out;
        for (engine::GameObject* root : w.world.RootObjects())
            if (Bullet* b = root->GetComponent<Bullet>(); b && b != parent && root->ActiveSelf())
                out.push_back(b);
        return out;
    }
};

} // namespace

TEST_F(BulletTest, CircleHitsThreeTimesAroundTheCentreItStartedAt) {
    auto inside = w.MakeMonster(Vector3(0.5f, 0, 0));
    auto onEdge = w.MakeMonster(Vector3(1, 0, 0));
    BulletNormal* b = MakeBullet(Shape::Circle, Vector3::Zero(), 3);
    w.runner.RunFrames(1);
    EXPECT_EQ(w.Hits(inside), 1);                     // the first tick comes at once
    b->gameObject()->SetPosition(Vector3(10, 10, 0)); // the centre stays where the shape began
    w.runner.RunFrames(9);
    EXPECT_EQ(w.Hits(inside), 1);
    w.runner.RunFrames(1); // 0.1 s after the first tick
    EXPECT_EQ(w.Hits(inside), 2);
    w.runner.RunFrames(10);
    EXPECT_EQ(w.Hits(inside), 3);
    w.runner.RunFrames(50);
    EXPECT_EQ(w.Hits(inside), 3);
    EXPECT_EQ(w.Hits(onEdge), 0); // exactly at the radius is outside
}

TEST_F(BulletTest, BoxAimedRightReachesAlongItsUpDirection) {
    auto right = w.MakeMonster(Vector3(0.9f, 0, 0));
    auto above = w.MakeMonster(Vector3(0, 0.9f, 0));
    BulletNormal* b = MakeBullet(Shape::Box, Vector3::Zero(), 1);
    b->width = 0.5f;
    b->length = 2;
    b->gameObject()->SetRotation(engine::RotationFromUp(Vector3(1, 0, 0)));
    w.runner.RunFrames(1);
    EXPECT_EQ(w.Hits(right), 1);
    EXPECT_EQ(w.Hits(above), 0);
}

TEST_F(BulletTest, BoxKeepsTickingThroughAPauseAndOnlyThenCountsDown) {
    auto m = w.MakeMonster(Vector3(0, 0.2f, 0));
    engine::Ref<BulletNormal> b = MakeBullet(Shape::Box, Vector3::Zero(), 10);
    engine::Time::SetTimeScale(0);
    w.runner.RunFrames(1);
    EXPECT_EQ(w.Hits(m), 1);
    w.runner.RunSeconds(1.3); // 1.3 s of real time: nine more ticks would need 1.35 s
    EXPECT_EQ(w.Hits(m), 9);
    w.runner.RunSeconds(2);
    EXPECT_EQ(w.Hits(m), 10);
    EXPECT_TRUE(b); // no scaled time has passed: neither the lifetime nor the 0.5 s ran
    engine::Time::SetTimeScale(1);
    w.runner.RunSeconds(0.45);
    EXPECT_TRUE(b);
    w.runner.RunSeconds(0.1);
    EXPECT_FALSE(b);
    EXPECT_EQ(w.Hits(m), 10);
}

TEST_F(BulletTest, ContinuesCircleStartsAFreshShapeEveryFifthOfASecondWhileItLives) {
    auto m = w.MakeMonster(Vector3(0.5f, 0, 0));
    engine::Ref<BulletNormal> b = MakeBullet(Shape::Circle, Vector3::Zero(), 1);
    b->thisDamageTimeType = BulletNormal::DamageTimeType::Continues;
    b->lastTime = 1;
    std::vector<int> hits;
    for (int frames : {21, 21, 21, 21}) { // samples at 0.21, 0.42, 0.63 and 0.84 s
        w.runner.RunFrames(frames);
        hits.push_back(w.Hits(m));
    }
    EXPECT_EQ(hits, (std::vector<int>{2, 3, 4, 5})); // one at once, then one every ten steps
    engine::Time::SetTimeScale(0);                   // paused: no fixed steps, so no new shape
    w.runner.RunSeconds(1);
    EXPECT_EQ(w.Hits(m), 5);
    engine::Time::SetTimeScale(1);
    w.runner.RunSeconds(1);
    EXPECT_FALSE(b);
    EXPECT_GE(w.Hits(m), 5);
    EXPECT_LE(w.Hits(m), 6);
}

TEST_F(BulletTest, DotsComeOneIntervalApartOnTheCircle) {
    BulletNormal* b = MakeThrower(Shape::Dots, 4);
    b->radius = 1.5f;
    b->intervalTime = 0.02f;
    const std::vector<size_t> expected{0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
    std::vector<size_t> seen;
    for (size_t frame = 0; frame < expected.size(); ++frame) {
        w.runner.RunFrames(1);
        seen.push_back(ThrownChildren(b).size());
    }
    EXPECT_EQ(seen, expected); // the first 0.02 s after creation, the fourth 0.08 s after
    for (Bullet* dot : ThrownChildren(b)) {
        const Vector3 p = dot->gameObject()->Position();
        EXPECT_NEAR(p.Magnitude(), 1.5f, 1e-4f);
        EXPECT_NEAR(Vector3::Dot(dot->gameObject()->Up(), p.Normalized()), 1, 1e-4f); // facing outward
        EXPECT_EQ(dot->dmg, b->dmg);
    }
}

TEST_F(BulletTest, RandomTargetsTakeEveryCandidateWhenThereAreFewer) {
    auto a = w.MakeMonster(Vector3(1, 0, 0));
    auto c = w.MakeMonster(Vector3(0, -2, 0));
    w.MakeMonster(Vector3(0, 9, 0)); // out of reach
    BulletNormal* b = MakeThrower(Shape::RandomEnemiesPos, 1);
    b->radius = 3;
    b->targetCount = 5;
    b->dmg = 7;
    b->gameObject()->SetRotation(90); // the clones keep the hidden child's turn in the world
    w.runner.RunFrames(1);
    std::vector<Bullet*> thrown = ThrownChildren(b);
    ASSERT_EQ(thrown.size(), 2u);
    std::map<float, int> ys;
    for (Bullet* t : thrown) {
        ys[t->gameObject()->Position().y]++;
        EXPECT_EQ(t->dmg, 7);
        EXPECT_NEAR(t->gameObject()->Rotation(), 90, 1e-4f);
    }
    EXPECT_EQ(ys.count(w.PositionOf(a).y), 1u);
    EXPECT_EQ(ys.count(w.PositionOf(c).y), 1u);
}

TEST_F(BulletTest, ABulletWithoutLifetimeLandsTheFirstTickOfEachShape) {
    // Lifetimes set in code may come out at 0 or below: the bullet ends, but only after its
    // creation step has started the shapes, whose first tick is immediate.
    const Shape shapes[] = {Shape::Circle, Shape::Box, Shape::Cone, Shape::Ring};
    float x = 0;
    for (float lastTime : {0.0f, -1.0f})
        for (Shape shape : shapes) {
            x += 100; // each case on its own stretch of road
            auto m = w.MakeMonster(Vector3(x, 0.3f, 0));
            engine::Ref<BulletNormal> b = MakeBullet(shape, Vector3(x, 0, 0), 3);
            b->lastTime = lastTime;
            w.runner.RunFrames(1);
            EXPECT_FALSE(b) << static_cast<int>(shape) << " " << lastTime;
            w.runner.RunFrames(50);
            EXPECT_EQ(w.Hits(m), 1) << static_cast<int>(shape) << " " << lastTime;
        }
    auto target = w.MakeMonster(Vector3(1, 0, 0));
    BulletNormal* thrower = MakeThrower(Shape::RandomEnemiesPos, 1);
    thrower->lastTime = 0;
    thrower->radius = 3;
    w.runner.RunFrames(1);
    ASSERT_EQ(ThrownChildren(nullptr).size(), 1u); // the hidden child was still there to clone
    EXPECT_EQ(ThrownChildren(nullptr)[0]->gameObject()->Position().x, w.PositionOf(target).x);
}

TEST_F(BulletTest, FractionalBonusIsPaidAsAnExtraPointWithThatChance) {
    TempDataManager& tm = w.Temp();
    tm.allBreathAdditionalDmg = 0.25f; // 10 x 0.25 = 2.5
    engine::Random::Seed(11);
    Bullet* b = MakeBullet(Shape::Ring, Vector3::Zero(), 1);
    for (int trueDmg : {0, 3}) {
        tm.allBreathAdditionalTrueDmgValue = trueDmg;
        std::map<int, int> outcomes;
        for (int i = 0; i < 400; ++i) {
            b->dmg = 10;
            b->FixData();
            outcomes[b->dmg]++;
        }
        ASSERT_EQ(outcomes.size(), 2u) << trueDmg;
        EXPECT_NEAR(outcomes[12 + trueDmg], 200, 40) << trueDmg;
        EXPECT_NEAR(outcomes[13 + trueDmg], 200, 40) << trueDmg;
    }
}

TEST_F(BulletTest, LowLifeBonusStartsAtExactlyHalf) {
    TempDataManager& tm = w.Temp();
    tm.belowHalfLifeAdditionalDmg = 0.5f;
    Bullet* b = MakeBullet(Shape::Ring, Vector3::Zero(), 1);
    for (auto [life, expected] : {std::pair{50, 15}, {51, 10}}) {
        w.SetPlayerLife(life, 100);
        b->dmg = 10;
        b->FixData();
        EXPECT_EQ(b->dmg, expected) << life;
    }
}

TEST_F(BulletTest, TypeBonusFollowsTheBulletsBreathType) {
    TempDataManager& tm = w.Temp();
    tm.lightningBreathAdditionalDmg = 1;
    tm.waterBreathAdditionalDmg = 0.5f;
    tm.bloodBreathAdditionalDmg = 3; // never read by bullets
    Bullet* b = MakeBullet(Shape::Ring, Vector3::Zero(), 1);
    for (auto [type, expected] :
         {std::pair{BreathType::Lightning, 20}, {BreathType::Water, 15}, {BreathType::Blood, 10}}) {
        b->thisBreathType = type;
        b->dmg = 10;
        b->FixData();
        EXPECT_EQ(b->dmg, expected) << static_cast<int>(type);
    }
}
