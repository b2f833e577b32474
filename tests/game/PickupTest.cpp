// Pickups: they spring away from the player, come back, and are collected only on the way in.

#include "engine/HeadlessRunner.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevelController.h"

#include <gtest/gtest.h>

using engine::Vector3;
using namespace game;

namespace {

// Each test gets a fresh world with the managers and one player, and drives it frame by frame
// through the runner, so nothing moves between two run calls.
struct PickupTest : ::testing::Test {
    engine::World world;
    engine::HeadlessRunner runner{world};
    GameManager* gm = nullptr;
    PlayerLevelController* plc = nullptr;
    MoneyManager* money = nullptr;
    Player* player = nullptr;

    void SetUp() override {
        engine::Random::Seed(7);
        // The static pointer outlives the world of a single test, so it is cleared before this
        // world's own manager is added.
        MoneyManager::instance = nullptr;
        engine::GameObject* managers = world.CreateGameObject("Managers");
        gm = managers->AddComponent<GameManager>();
        plc = managers->AddComponent<PlayerLevelController>();
        money = managers->AddComponent<MoneyManager>();
        engine::GameObject* p = world.CreateGameObject("Player");
        player = p->AddComponent<Player>();
        // Scrolling would add a movement of its own to the distances the tests compare.
        player->scrollSpeed = 0;
        runner.RunFrames(1);
    }

    ExperiencePoint* MakePoint(Vector3 pos, ExperiencePoint::PointType type) {
        engine::GameObject* go = world.CreateGameObject("point");
        go->SetPosition(pos);
        auto* point = go->AddComponent<ExperiencePoint>();
        // The type is set only after the component has been added, but before the next frame runs.
        point->thisPointType = type;
        return point;
    }
};

} // namespace

TEST_F(PickupTest, CollectedOnlyWhileHeadingForThePlayer) {
    // Starts inside the pickup distance, but flying away: no collection until it has turned back.
    engine::Ref<ExperiencePoint> point =
        MakePoint(Vector3(0.3f, 0, 0), ExperiencePoint::PointType::Experience);
    runner.RunFrames(2);
    ASSERT_TRUE(point);
    EXPECT_GT(point->gameObject()->Position().x, 0.3f); // sprang away
    // (-1, 0, 0) points from the pickup to the player, so a negative dot product means the pickup
    // is flying outwards along +x.
    EXPECT_LT(Vector3::Dot(point->moveDir, Vector3(-1, 0, 0)), 0);
    runner.RunSeconds(5);
    // The Ref turns false once its object is destroyed, which is how the test sees the collection.
    // The 3 experience below shows that it was paid out.
    EXPECT_FALSE(point);
    EXPECT_EQ(plc->experienceCurrent, 3);
}

TEST_F(PickupTest, FeatherPickupCountsForTheRun) {
    MakePoint(Vector3(0, 1, 0), ExperiencePoint::PointType::Feather);
    runner.RunSeconds(5);
    EXPECT_EQ(money->featherCount, 1);
    EXPECT_EQ(plc->experienceCurrent, 0);
}

TEST_F(PickupTest, APickupMadeAfterTheRunEndedNeverMoves) {
    // The state is set before the pickup exists, so the pickup never sees a running game.
    gm->thisGameState = GameManager::GameState::Lose;
    engine::Ref<ExperiencePoint> point = MakePoint(Vector3(0, 1, 0), ExperiencePoint::PointType::Experience);
    runner.RunSeconds(2);
    ASSERT_TRUE(point);
    EXPECT_EQ(point->gameObject()->Position(), Vector3(0, 1, 0));
    EXPECT_EQ(point->moveDir, Vector3::Zero());
}
