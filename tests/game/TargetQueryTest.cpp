// Target queries over the live list and the crowd separation.

#include "engine/Tweens.h"
#include "engine/World.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterHashGridRepel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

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
        mm->Track(m);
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

namespace {

// The plain scan the target queries must always agree with: every listed monster in list order,
// each read through the full transform walk, the cone judged by its angle.
namespace scan {

// Where an object stands by the walk through its parents, never a cached value.
Vector3 Walked(const engine::GameObject* go) {
    return go->Parent() ? go->Parent()->TransformPoint(go->LocalPosition()) : go->LocalPosition();
}

bool InCone(Vector3 d, float radius) {
    if (d.SqrMagnitude() >= radius * radius) return false;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len < 1e-15f) return true;
    const float dot = engine::Clamp(d.y / len, -1, 1);
    return std::acos(dot) * 57.29578f < 45;
}

template <class Inside>
std::vector<Monster*> Collect(const MonsterManager& mm, Vector3 center, bool liveAndActiveOnly,
                              Inside inside) {
    std::vector<Monster*> out;
    for (Monster* m : mm.monsterList) {
        const engine::GameObject* go = m->gameObject();
        if (liveAndActiveOnly && (!m->IsAlive() || !go->ActiveInHierarchy())) continue;
        if (inside(Walked(go) - center)) out.push_back(m);
    }
    return out;
}

Monster* Closest(const MonsterManager& mm, Vector3 center, float radius) {
    Monster* best = nullptr;
    float bestD2 = 0;
    for (Monster* m : mm.monsterList) {
        const float d2 = (Walked(m->gameObject()) - center).SqrMagnitude();
        if (d2 >= radius * radius) continue;
        if (!best || !best->IsAlive() || bestD2 > d2) {
            best = m;
            bestD2 = d2;
        }
    }
    return best;
}

} // namespace scan

} // namespace

TEST(TargetShapes, ConeByCosineAgreesWithConeByAngleAcrossItsEdge) {
    // Every float slope near 45 degrees, at several distances: the cosine test must keep each
    // verdict the angle gave.
    int checked = 0;
    for (float x : {1.0f, 0.37f, 2.5f, 1e-3f}) {
        for (float y = x * 0.999f; y <= x * 1.001f; y = std::nextafter(y, 2 * x)) {
            for (float sx : {x, -x}) {
                const Vector3 d(sx, y, 0);
                ASSERT_EQ(MonsterManager::InCone(d, 10), scan::InCone(d, 10)) << sx << ", " << y;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 10000);
}

// Random crowds under a manager (most placed plainly, some under a turned or scaled parent or with
// no parent at all, some switched off, a few standing nowhere) and random shapes on a quarter-unit
// lattice, so monsters land exactly on edges and cell borders and tie for the nearest. Between the
// queries the crowd changes as a fight changes it: monsters step, are knocked back by tweens, are
// re-parented, switched off and on, destroyed (whole or only their monster part) and spawned, and
// sometimes the manager's object itself moves or most of the crowd walks at once. Every query lists
// the same monsters in the same order as the plain scan, and the nearest is the same one.
TEST(TargetQueries, AgreeWithThePlainScanOnRandomCrowdsAndShapes) {
    std::mt19937 rng(20261223);
    auto lattice = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng) * 0.25f; };
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    auto pick = [&](size_t n) {
        return static_cast<size_t>(std::uniform_int_distribution<size_t>(0, n - 1)(rng));
    };
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr int kCrowds = 120, kShapesPerCrowd = 100;
    int cases = 0;
    for (int crowd = 0; crowd < kCrowds; ++crowd) {
        engine::World world;
        engine::GameObject* holder = world.CreateGameObject("Monsters");
        MonsterManager* mm = holder->AddComponent<MonsterManager>();
        holder->SetLocalPosition(Vector3(lattice(-8, 8), lattice(-8, 8), 0));
        engine::GameObject* turned = world.CreateGameObject("turned", holder);
        turned->SetLocalRotation(30);
        turned->SetLocalScale(Vector3(1.5f, 1, 1));
        engine::GameObject* const parents[] = {holder, holder, holder, turned, nullptr};
        auto spawn = [&] {
            engine::GameObject* go = world.CreateGameObject("monster", parents[pick(5)]);
            go->SetPosition(Vector3(lattice(-16, 16), lattice(-16, 16), chance(10) ? lattice(-4, 4) : 0));
            if (chance(5)) go->SetLocalPosition(Vector3::Zero()); // on its parent's origin
            if (chance(1)) go->SetLocalPosition(Vector3(chance(50) ? kNan : INFINITY, 0, 0)); // nowhere
            mm->Track(go->AddComponent<Monster>());
            if (chance(10)) go->SetActive(false);
        };
        const int count = chance(20) ? std::uniform_int_distribution<int>(100, 300)(rng)
                                     : std::uniform_int_distribution<int>(0, 60)(rng);
        for (int i = 0; i < count; ++i)
            spawn();

        auto someMonster = [&]() -> engine::GameObject* {
            return mm->monsterList.empty() ? nullptr
                                           : mm->monsterList[pick(mm->monsterList.size())]->gameObject();
        };
        auto change = [&] {
            engine::GameObject* go = someMonster();
            switch (pick(12)) {
            case 0:
            case 1:
                if (go)
                    go->SetPosition(go->Position() + Vector3(lattice(-4, 4), lattice(-4, 4), 0)); // a step
                break;
            case 2:
                if (go) engine::DOLocalMove(go, go->LocalPosition() + Vector3(0, lattice(1, 8), 0), 0.5f);
                world.tweens.Advance(0.125f, 0.125f); // knock-backs under way move on
                break;
            case 3:
                if (go) go->SetParent(parents[pick(5)], chance(50));
                break;
            case 4:
                if (go) go->SetActive(!go->ActiveSelf());
                break;
            case 5:
                if (go) world.Destroy(go);
                break;
            case 6:
                if (go) world.Destroy(go->GetComponent<Monster>()); // the object stays, no longer a monster
                break;
            case 7:
                spawn();
                break;
            case 8:
                holder->SetLocalPosition(holder->LocalPosition() + Vector3(lattice(-2, 2), 0, 0));
                break;
            case 9:
                turned->SetLocalRotation(turned->LocalRotation() + 15);
                break;
            case 10: // the crowd walks: most of it moves at once
                for (Monster* m : mm->monsterList)
                    if (chance(70))
                        m->gameObject()->SetPosition(m->gameObject()->Position() + Vector3(0, 0.25f, 0));
                break;
            default:
                break; // no change
            }
        };

        std::vector<Monster*> got;
        for (int s = 0; s < kShapesPerCrowd; ++s, ++cases) {
            const Vector3 c(chance(1) ? kNan : lattice(-16, 16), lattice(-16, 16), 0);
            const float r = chance(2) ? -lattice(0, 24) : lattice(0, 24), w = lattice(0, 16);
            const Vector2 size(lattice(0, 24), lattice(0, 32));
            const float angle = chance(50)   ? 0.0f
                                : chance(50) ? 90.0f
                                             : std::uniform_real_distribution<float>(-180, 180)(rng);
            SCOPED_TRACE(testing::Message() << "crowd " << crowd << " shape " << s);

            change();
            mm->GetMonstersInCircle(c, r, got);
            ASSERT_EQ(got, scan::Collect(*mm, c, false, [r](Vector3 d) { return d.SqrMagnitude() < r * r; }));
            change();
            mm->GetMonstersInRing(c, r, w, got);
            ASSERT_EQ(got, scan::Collect(*mm, c, false, [r, w](Vector3 d) {
                          const float d2 = d.SqrMagnitude();
                          return d2 < r * r && d2 > (r - w) * (r - w);
                      }));
            change();
            mm->GetMonstersInBox(c, size, angle, got);
            ASSERT_EQ(got, scan::Collect(*mm, c, true, [size, angle](Vector3 d) {
                          const float a = angle * -0.017453292f;
                          const float u = d.x * std::cos(a) - d.y * std::sin(a);
                          const float v = d.x * std::sin(a) + d.y * std::cos(a);
                          return std::fabs(u) <= size.x / 2 && std::fabs(v) <= size.y / 2;
                      }));
            change();
            mm->GetMonstersInCone(c, r, got);
            ASSERT_EQ(got, scan::Collect(*mm, c, false, [r](Vector3 d) { return scan::InCone(d, r); }));
            change();
            ASSERT_EQ(mm->GetCloestMonsterInRange(c, r), scan::Closest(*mm, c, r));
            if (chance(10)) world.Tick(0); // the end of a frame frees what was destroyed
        }
    }
    EXPECT_EQ(cases, kCrowds * kShapesPerCrowd);
}

// The dense grid and the fallback hash (taken when one straggler stretches the crowd's bounds far
// beyond a dense grid) push the same pairs in the same order: the crowd ends on the same floats.
TEST(CrowdSeparation, DenseGridAndFallbackHashMoveTheCrowdAlike) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(-2.5f, 2.5f), y(-6, 6);
    std::vector<Vector3> start(400);
    for (Vector3& p : start)
        p = Vector3(x(rng), y(rng), 0);
    auto separate = [&](bool withStraggler) {
        engine::World world;
        auto* repel = world.CreateGameObject("repel")->AddComponent<MonsterHashGridRepel>();
        std::vector<Monster*> crowd;
        for (Vector3 p : start) {
            engine::GameObject* go = world.CreateGameObject("monster");
            go->SetPosition(p);
            crowd.push_back(go->AddComponent<Monster>());
        }
        if (withStraggler) {
            engine::GameObject* go = world.CreateGameObject("straggler");
            go->SetPosition(Vector3(0, 1e6f, 0));
            crowd.push_back(go->AddComponent<Monster>());
        }
        for (int step = 0; step < 5; ++step)
            repel->Repel(crowd, 0.02f);
        std::vector<Vector3> end;
        for (size_t i = 0; i < start.size(); ++i)
            end.push_back(crowd[i]->gameObject()->Position());
        return end;
    };
    const std::vector<Vector3> dense = separate(false), hashed = separate(true);
    int movedCount = 0;
    for (size_t i = 0; i < start.size(); ++i) {
        ASSERT_EQ(dense[i], hashed[i]) << i;
        movedCount += dense[i] != start[i];
    }
    EXPECT_GT(movedCount, 100); // the crowd is dense enough for many pairs to push
}
