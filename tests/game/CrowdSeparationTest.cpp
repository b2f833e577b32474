// The crowd separation against the plain pass it must always agree with, float for float: the
// order of the pairs decides where a crowd ends, so any change in it changes every later frame.

#include "engine/World.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterHashGridRepel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

// Each living monster in list order takes its turn: the 3x3 block of cells around where it now is,
// column by column from the left, each cell's monsters in list order (as they stood at the start
// of the pass), each pair closer than the radius pushed apart from both sides.
std::vector<Vector3> PlainPass(std::vector<Vector3> p, const std::vector<bool>& alive, float cellSize,
                               float radius, float force, float dt) {
    auto cellOf = [&](Vector3 v) {
        return std::pair{static_cast<int32_t>(std::floor(v.x / cellSize)),
                         static_cast<int32_t>(std::floor(v.y / cellSize))};
    };
    std::map<std::pair<int32_t, int32_t>, std::vector<size_t>> cells;
    for (size_t i = 0; i < p.size(); ++i)
        if (alive[i]) cells[cellOf(p[i])].push_back(i);
    const float r2 = radius * radius, step = dt * force * 0.5f;
    for (size_t a = 0; a < p.size(); ++a) {
        if (!alive[a]) continue;
        const auto [cx, cy] = cellOf(p[a]);
        for (int32_t ox = -1; ox <= 1; ++ox)
            for (int32_t oy = -1; oy <= 1; ++oy) {
                const auto found = cells.find({cx + ox, cy + oy});
                if (found == cells.end()) continue;
                for (size_t b : found->second) {
                    if (b == a) continue;
                    const Vector3 diff = p[a] - p[b];
                    const float h = diff.SqrMagnitude();
                    if (r2 > h && h > 0.0001f) {
                        const Vector3 e = diff / std::sqrt(h) * step;
                        p[a] += e;
                        p[b] -= e;
                    }
                }
            }
    }
    return p;
}

// Builds the crowd in a world, runs three passes of the separation and of the plain pass side by
// side, and expects the same floats for every living monster. Returns whether any monster moved.
bool ExpectSameAsPlainPass(const std::vector<Vector3>& start, const std::vector<bool>& alive, float cellSize,
                           float radius, float dt, const std::string& label) {
    engine::World world;
    auto* repel = world.CreateGameObject("repel")->AddComponent<MonsterHashGridRepel>();
    repel->cellSize = cellSize;
    repel->repelRadius = radius;
    std::vector<Monster*> crowd;
    for (const Vector3& v : start) {
        engine::GameObject* go = world.CreateGameObject("monster");
        go->SetPosition(v);
        crowd.push_back(go->AddComponent<Monster>());
    }
    for (size_t i = 0; i < start.size(); ++i)
        if (!alive[i]) world.Destroy(crowd[i]); // stays listed, no longer alive

    std::vector<Vector3> want = start;
    for (int pass = 0; pass < 3; ++pass) {
        want = PlainPass(want, alive, cellSize, radius, repel->repelForce, dt);
        repel->Repel(crowd, dt);
    }
    bool pushed = false;
    for (size_t i = 0; i < start.size(); ++i) {
        if (!alive[i]) continue;
        const Vector3 got = crowd[i]->gameObject()->Position();
        EXPECT_EQ(got.x, want[i].x) << label << " monster " << i;
        EXPECT_EQ(got.y, want[i].y) << label << " monster " << i;
        EXPECT_EQ(got.z, want[i].z) << label << " monster " << i;
        if (got.x != want[i].x || got.y != want[i].y || got.z != want[i].z) return pushed;
        pushed = pushed || got != start[i];
    }
    return pushed;
}

} // namespace

// Random crowds of every kind the road makes: piled up, spread out, on cell borders, stacked on
// one spot, with dead monsters in the list, off the road's plane, and stretched by a straggler so
// far away that the pass takes its fallback hash instead of the dense grid.
TEST(CrowdSeparation, AgreesWithThePlainPassOnRandomCrowds) {
    std::mt19937 rng(11);
    constexpr int kCrowds = 240;
    int pushedCrowds = 0;
    for (int crowdIndex = 0; crowdIndex < kCrowds; ++crowdIndex) {
        const int kind = crowdIndex % 6;
        const size_t count = std::uniform_int_distribution<size_t>(1, 400)(rng);
        const float spread = std::uniform_real_distribution<float>(0.5f, 12)(rng);
        std::uniform_real_distribution<float> coord(-spread, spread);
        std::vector<Vector3> start(count);
        for (Vector3& v : start) {
            v = Vector3(coord(rng), coord(rng), 0);
            if (kind == 1) v = Vector3(std::round(v.x * 4) / 4, std::round(v.y * 4) / 4, 0); // borders
            if (kind == 2 && rng() % 3 == 0) v = start.front();                              // stacked
            if (kind == 3) v.z = std::uniform_real_distribution<float>(-0.3f, 0.3f)(rng);
        }
        if (kind == 4) start.back() = Vector3(0, 1e6f, 0); // the straggler
        std::vector<bool> alive(count, true);
        if (kind == 5)
            for (size_t i = 0; i < count; ++i)
                alive[i] = rng() % 5 != 0;

        const float cellSize = kind == 4 ? 0.5f : std::uniform_real_distribution<float>(0.3f, 1.2f)(rng);
        const float radius = std::uniform_real_distribution<float>(0.2f, 0.8f)(rng);
        const float dt = std::uniform_real_distribution<float>(0.005f, 0.05f)(rng);
        pushedCrowds +=
            ExpectSameAsPlainPass(start, alive, cellSize, radius, dt, "crowd " + std::to_string(crowdIndex));
        if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GT(pushedCrowds, kCrowds / 2); // most crowds are dense enough to push
}

// Crowds that make neighbouring turns share cells as often as possible: piled into a few cells,
// laid out in spawn order as a walk so that each monster stands next to the one before it,
// standing exactly on cell borders, pushed across borders by a huge frame, stacked on a few points
// and 0.005 apart among others, and spread so thin that hardly any pair meets.
TEST(CrowdSeparation, AgreesWithThePlainPassWhereTurnsShareCells) {
    struct Kind {
        const char* name;
        int crowds;
        void (*make)(std::mt19937& rng, std::vector<Vector3>& start, float& cellSize, float& dt);
    };
    using Real = std::uniform_real_distribution<float>;
    using Count = std::uniform_int_distribution<size_t>;
    static const Kind kinds[] = {
        {"piled", 40,
         [](std::mt19937& rng, std::vector<Vector3>& start, float& cellSize, float&) {
             start.resize(Count(100, 400)(rng));
             const float spread = Real(0.2f, 1.5f)(rng);
             for (Vector3& v : start)
                 v = Vector3(Real(-spread, spread)(rng), Real(-spread, spread)(rng), 0);
             cellSize = Real(0.4f, 1)(rng);
         }},
        {"walk", 40,
         [](std::mt19937& rng, std::vector<Vector3>& start, float& cellSize, float& dt) {
             start.resize(Count(200, 600)(rng));
             std::normal_distribution<float> stepAside(0, Real(0.1f, 0.6f)(rng));
             Vector3 at(0, 440, 0);
             for (Vector3& v : start) {
                 at = Vector3(at.x + stepAside(rng), at.y + stepAside(rng), 0);
                 if (std::abs(at.x) > 5 || std::abs(at.y - 440) > 7) at = Vector3(0, 440, 0);
                 v = at;
             }
             cellSize = 0.5f;
             dt = 1.0f / 60;
         }},
        {"borders", 30,
         [](std::mt19937& rng, std::vector<Vector3>& start, float& cellSize, float&) {
             cellSize = std::array{0.25f, 0.5f, 1.0f}[rng() % 3];
             start.resize(Count(50, 300)(rng));
             std::uniform_int_distribution<int> line(-8, 8);
             for (Vector3& v : start)
                 v = Vector3(static_cast<float>(line(rng)) * cellSize / 2,
                             static_cast<float>(line(rng)) * cellSize / 2, 0);
         }},
        {"huge frame", 30,
         [](std::mt19937& rng, std::vector<Vector3>& start, float& cellSize, float& dt) {
             start.resize(Count(50, 300)(rng));
             for (Vector3& v : start)
                 v = Vector3(Real(-3, 3)(rng), Real(-3, 3)(rng), 0);
             cellSize = 0.5f;
             dt = Real(0.3f, 3)(rng);
         }},
        {"stacked", 30,
         [](std::mt19937& rng, std::vector<Vector3>& start, float&, float&) {
             std::vector<Vector3> points(Count(1, 5)(rng));
             for (Vector3& p : points)
                 p = Vector3(Real(-1, 1)(rng), Real(-1, 1)(rng), 0);
             start.resize(Count(20, 200)(rng));
             for (Vector3& v : start) {
                 v = points[rng() % points.size()];
                 const unsigned how = rng() % 4;
                 if (how == 0) v.x += 0.005f; // too close to be pushed
                 if (how == 1) v += Vector3(Real(-0.4f, 0.4f)(rng), Real(-0.4f, 0.4f)(rng), 0);
             }
         }},
        {"sparse", 30,
         [](std::mt19937& rng, std::vector<Vector3>& start, float&, float&) {
             start.resize(Count(2, 80)(rng));
             const float spread = Real(10, 200)(rng);
             for (Vector3& v : start)
                 v = Vector3(Real(-spread, spread)(rng), Real(-spread, spread)(rng), 0);
             start.back() = start.front() + Vector3(0.3f, 0, 0); // one pair that meets
         }},
    };
    std::mt19937 rng(23);
    for (const Kind& kind : kinds) {
        int pushedCrowds = 0;
        for (int c = 0; c < kind.crowds; ++c) {
            std::vector<Vector3> start;
            float cellSize = 1, dt = 0.02f;
            kind.make(rng, start, cellSize, dt);
            std::vector<bool> alive(start.size(), true);
            for (size_t i = 0; i < start.size(); ++i)
                alive[i] = rng() % 10 != 0;
            pushedCrowds += ExpectSameAsPlainPass(start, alive, cellSize, 0.5f, dt,
                                                  std::string(kind.name) + " crowd " + std::to_string(c));
            if (::testing::Test::HasFailure()) return;
        }
        EXPECT_GT(pushedCrowds, kind.crowds / 2) << kind.name;
    }
}
