// The base attack: who is targeted, when, and where the slashes land.

#include "BulletTestWorld.h"

#include "engine/ContentStore.h"
#include "game/baseAttack/AttackController.h"
#include "game/baseAttack/DouAttackController.h"
#include "game/baseAttack/QiAttackController.h"
#include "game/baseAttack/SwordSlash.h"
#include "game/baseAttack/ZhuAttackController.h"
#include "game/data/CharacterDataSO.h"
#include "game/manager/DebugManager.h"
#include "game/player/PlayerCharacterController.h"
#include "game/save/GameFileManager.h"

#include <gtest/gtest.h>

using engine::Vector3;
using namespace game;

namespace {

// Content is declared before the world, so it is constructed first and destroyed only after the
// world is gone.
struct AttackTest : ::testing::Test {
    ShippedContent content;
    BulletTestWorld w;

    // The body gets no parent, so the distances and slash positions in these tests are measured
    // from it as a root object.
    template <class C>
    C* MakeController() {
        return w.world.CreateGameObject("body")->AddComponent<C>();
    }
    // Looks only at root objects, so a slash parented under another object would not be counted.
    // The list is built anew on each call and holds plain pointers, good only while those slashes
    // live.
    std::vector<SwordSlash*> Slashes() {
        std::vector<SwordSlash*> out;
        for (engine::GameObject* root : w.world.RootObjects())
            if (auto* s = root->GetComponent<SwordSlash>()) out.push_back(s);
        return out;
    }
};

} // namespace

TEST_F(AttackTest, TargetExactlyAtRangeIsIgnoredAndTheNextInReachIsStruckAtOnce) {
    auto* ctrl = MakeController<AttackController>();
    auto m = w.MakeMonster(Vector3(1, 0, 0)); // attackRange 1: the query is strict
    w.runner.RunSeconds(2);
    EXPECT_TRUE(Slashes().empty());
    // With nobody in reach the timer is not reset but runs on past 1, which is why a single fixed
    // step is enough below.
    EXPECT_GT(ctrl->AttackTimer(), 1);
    m->gameObject()->SetPosition(Vector3(0.99f, 0, 0));
    w.world.Tick(engine::TimeState::kFixedDeltaTime); // one fixed step
    ASSERT_EQ(Slashes().size(), 1u);
    // Exactly 0, because the step that strikes is also the last one run.
    EXPECT_EQ(ctrl->AttackTimer(), 0);
    SwordSlash* s = Slashes()[0];
    // The slash lands 0.65 from the body towards the target, not on the target at 0.99, and its up
    // axis points the same way.
    EXPECT_NEAR(s->gameObject()->Position().x, 0.65f, 1e-5f);
    EXPECT_NEAR(s->gameObject()->Up().x, 1, 1e-5f);
    EXPECT_EQ(s->dmg, 3);
}

TEST_F(AttackTest, ZhuSlashesForwardAndBackOnePointThreeApart) {
    MakeController<ZhuAttackController>()->gameObject()->SetPosition(Vector3(0, 1, 0));
    w.MakeMonster(Vector3(0, 1.5f, 0));
    w.runner.RunSeconds(1.1);
    std::vector<SwordSlash*> slashes = Slashes();
    ASSERT_EQ(slashes.size(), 2u);
    engine::GameObject* a = slashes[0]->gameObject();
    engine::GameObject* b = slashes[1]->gameObject();
    // One slash on each side of the body at y = 1: 1 + 0.65 = 1.65 and 1 - 0.65 = 0.35, which are
    // 1.3 apart.
    EXPECT_NEAR(Vector3::Distance(a->Position(), b->Position()), 1.3f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(a->Up(), b->Up()), -1, 1e-5f);
    EXPECT_NEAR(a->Position().y, 1.65f, 1e-5f); // towards the target first
}

TEST_F(AttackTest, NoNormalAttackStillResetsTheTimer) {
    w.world.CreateGameObject("Debug")->AddComponent<DebugManager>()->noNormalAttack = true;
    auto* ctrl = MakeController<AttackController>();
    // The monster has to be in reach: without a target the timer would pass 1 anyway and the last
    // check would fail.
    w.MakeMonster(Vector3(0.5f, 0, 0));
    w.runner.RunSeconds(1.1);
    EXPECT_TRUE(Slashes().empty());
    EXPECT_LT(ctrl->AttackTimer(), 1);
}

TEST_F(AttackTest, SlashHitsItsTargetOnce) {
    MakeController<AttackController>();
    auto m = w.MakeMonster(Vector3(0.5f, 0, 0));
    // Long enough for one attack to come and land, too short for a second, which would raise the
    // total to 6.
    w.runner.RunSeconds(1.5);
    EXPECT_EQ(w.Hits(m), 3); // one slash of 3 damage
}

TEST_F(AttackTest, OnlyTheChosenBodyShowsAndSlashesWithItsOwnTemplate) {
    GameFileManager* save = w.world.CreateGameObject("save")->AddComponent<GameFileManager>();
    save->currentGameFile.currentCharacter = "02 qi";
    // Three bought levels of the life node: 6 more life (the run modifiers read the tree at start).
    save->currentGameFile.upgradeTreeBranchList.push_back({"a1 life max", 3});
    engine::GameObject* player = w.world.CreateGameObject("Player");
    player->AddComponent<Player>()->scrollSpeed = 0;
    auto* pcc = player->AddComponent<PlayerCharacterController>();
    pcc->characterLife = player->AddComponent<CharacterLife>();
    engine::GameObject* bodies[4];
    for (engine::GameObject*& body : bodies)
        body = w.world.CreateGameObject("body", player);
    bodies[0]->AddComponent<AttackController>();
    bodies[1]->AddComponent<QiAttackController>();
    bodies[2]->AddComponent<ZhuAttackController>();
    bodies[3]->AddComponent<DouAttackController>();
    // Starts the chosen body off centre, so the later check for a zero local position proves that
    // it was moved back.
    bodies[1]->SetLocalPosition(Vector3(3, 0, 0));
    // AddComponent has already run Awake by now, so these links can first be used in Start, on the
    // first frame.
    pcc->tanCharacter = bodies[0];
    pcc->qiCharacter = bodies[1];
    pcc->zhuCharacter = bodies[2];
    pcc->douCharacter = bodies[3];
    w.MakeMonster(Vector3(0.5f, 0, 0));
    w.runner.RunSeconds(1.2);

    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bodies[i]->ActiveSelf(), i == 1) << i;
    EXPECT_EQ(bodies[1]->LocalPosition(), Vector3::Zero());
    std::vector<SwordSlash*> slashes = Slashes();
    // The monster is within reach of the other three bodies too, so a single slash shows that they
    // did not attack.
    ASSERT_EQ(slashes.size(), 1u);
    EXPECT_EQ(slashes[0]->gameObject()->name, "qiSwordSlash");
    ASSERT_TRUE(pcc->currentCharacterDataSO);
    const int lifeMax = pcc->currentCharacterDataSO->lifeMax + 6;
    EXPECT_EQ(pcc->characterLife->lifeMax, lifeMax);
    // Current life starts full, with the bought 6 included, not at the character's base value.
    EXPECT_EQ(pcc->characterLife->lifeCurrent, lifeMax);
}
