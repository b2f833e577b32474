// Target queries over the live list and the crowd separation.

#include "engine/World.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterHashGridRepel.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;
using namespace game;

TEST(TargetShapes, StrictBoundsExceptTheBox) {
    struct Case {
        const char* what;
        bool got;
        bool want;
    } cases[] = {
        {"circle at radius", MonsterManager::InCircle({1, 0, 0}, 1), false},
        {"circle inside", MonsterManager::InCircle({0.99f, 0, 0}, 1), true},
        {"ring at radius", MonsterManager::InRing({2, 0, 0}, 2, 1), false},
        {"ring at inner bound", MonsterManager::InRing({1, 0, 0}, 2, 1), false},
        {"ring between", MonsterManager::InRing({1.5f, 0, 0}, 2, 1), true},
        {"ring wider than radius: inner bound is |r - w|", MonsterManager::InRing({0.5f, 0, 0}, 1, 1.6f),
         false},
        {"ring wider than radius, outside inner", MonsterManager::InRing({0.7f, 0, 0}, 1, 1.6f), true},
        {"cone at radius", MonsterManager::InCone({0, 2, 0}, 2), false},
        {"cone at 45 degrees", MonsterManager::InCone({1, 1, 0}, 5), false},
        {"cone inside 45 degrees", MonsterManager::InCone({0.9f, 1, 0}, 5), true},
        {"cone behind", MonsterManager::InCone({0, -1, 0}, 5), false},
        {"cone straight along z", MonsterManager::InCone({0, 0, 0.5f}, 1), true},
        {"box on its edge", MonsterManager::InBox({1, 3, 0}, {2, 6}, 0), true},
        {"box just past the edge", MonsterManager::InBox({1.001f, 0, 0}, {2, 6}, 0), false},
        {"box turned 90: long side now lateral", MonsterManager::InBox({2.9f, 0, 0}, {2, 6}, 90), true},
        {"box turned 90: short side now along the road", MonsterManager::InBox({0, 1.5f, 0}, {2, 6}, 90),
         false},
        {"box ignores z", MonsterManager::InBox({0, 0, 50}, {2, 6}, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.what;
}

namespace {
struct QueryWorld : ::testing::Test {
    engine::World world;
    MonsterManager* mm = nullptr;
    void SetUp() override { mm = world.CreateGameObject("Monsters")->AddComponent<MonsterManager>(); }
    Monster* Add(Vector3 p) {
        engine::GameObject* go = world.CreateGameObject("monster", mm->gameObject());
        go->SetPosition(p);
        Monster* m = go->AddComponent<Monster>();
        mm->monsterList.push_back(m);
        return m;
    }
};
} // namespace

TEST_F(QueryWorld, ClosestKeepsTheEarlierOnATieAndListsKeepSpawnOrder) {
    Add({3, 0, 0});
    Monster* first = Add({0, 1, 0});
    Monster* second = Add({1, 0, 0});
    EXPECT_EQ(mm->GetCloestMonsterInRange({}, 2), first);
    world.Destroy(first->gameObject());
    EXPECT_EQ(mm->GetCloestMonsterInRange({}, 2), second); // a destroyed monster leaves the list
    EXPECT_EQ(mm->GetCloestMonsterInRange({}, 1), nullptr);

    Monster* third = Add({0, -0.5f, 0});
    const std::vector<Monster*> hits = mm->GetMonstersInCircle({}, 1.5f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], second);
    EXPECT_EQ(hits[1], third);
}

TEST_F(QueryWorld, BoxSkipsInactiveMonsters) {
    Monster* hidden = Add({0, 0, 0});
    Monster* shown = Add({0.5f, 0, 0});
    hidden->gameObject()->SetActive(false);
    const std::vector<Monster*> hits = mm->GetMonstersInBox({}, {2, 2}, 0);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], shown);
}

TEST(CrowdSeparation, PairsArePushedFromBothSidesAndVeryClosePairsLeftAlone) {
    engine::World world;
    auto* repel = world.CreateGameObject("repel")->AddComponent<MonsterHashGridRepel>();
    auto make = [&](Vector3 p) {
        engine::GameObject* go = world.CreateGameObject("monster");
        go->SetPosition(p);
        return go->AddComponent<Monster>();
    };
    // One pair across a cell border, one pair closer than 0.01, one monster on its own.
    Monster* a = make({-0.15f, 4, 0});
    Monster* b = make({0.15f, 4, 0});
    Monster* c = make({-7.5f, 0, 0});
    Monster* d = make({-7.495f, 0, 0});
    Monster* far = make({-2.5f, 0, 0});
    ASSERT_EQ(Monster::AllMonsters().size(), 5u);

    repel->Repel(Monster::AllMonsters(), 0.02f);
    const float gap = b->gameObject()->Position().x - a->gameObject()->Position().x;
    EXPECT_NEAR(gap, 0.38f, 1e-5f);
    EXPECT_NEAR(a->gameObject()->Position().x, -0.19f, 1e-5f);
    EXPECT_FLOAT_EQ(c->gameObject()->Position().x, -7.5f);
    EXPECT_FLOAT_EQ(d->gameObject()->Position().x, -7.495f);
    EXPECT_FLOAT_EQ(far->gameObject()->Position().x, -2.5f);

    // A disabled monster leaves the list the separation walks.
    far->gameObject()->SetActive(false);
    EXPECT_EQ(Monster::AllMonsters().size(), 4u);
}
