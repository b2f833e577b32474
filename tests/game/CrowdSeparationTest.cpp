// The crowd separation against the plain pass it must always agree with, float for float: the
// order of the pairs decides where a crowd ends, so any change in it changes every later frame.

#include "engine/World.h"
#include "game/monster/Monster.h"
#include "game/monster/MonsterHashGridRepel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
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

        engine::World world;
        auto* repel = world.CreateGameObject("repel")->AddComponent<MonsterHashGridRepel>();
        repel->cellSize = kind == 4 ? 0.5f : std::uniform_real_distribution<float>(0.3f, 1.2f)(rng);
        repel->repelRadius = std::uniform_real_distribution<float>(0.2f, 0.8f)(rng);
        const float dt = std::uniform_real_distribution<float>(0.005f, 0.05f)(rng);
        std::vector<Monster*> crowd;
        for (const Vector3& v : start) {
            engine::GameObject* go = world.CreateGameObject("monster");
            go->SetPosition(v);
            crowd.push_back(go->AddComponent<Monster>());
        }
        for (size_t i = 0; i < count; ++i)
            if (!alive[i]) world.Destroy(crowd[i]); // stays listed, no longer alive

        std::vector<Vector3> want = start;
        for (int pass = 0; pass < 3; ++pass) {
            want = PlainPass(want, alive, repel->cellSize, repel->repelRadius, repel->repelForce, dt);
            repel->Repel(crowd, dt);
        }
        bool pushed = false;
        for (size_t i = 0; i < count; ++i) {
            if (!alive[i]) continue;
            const Vector3 got = crowd[i]->gameObject()->Position();
            ASSERT_EQ(got.x, want[i].x) << "crowd " << crowdIndex << " monster " << i;
            ASSERT_EQ(got.y, want[i].y) << "crowd " << crowdIndex << " monster " << i;
            ASSERT_EQ(got.z, want[i].z) << "crowd " << crowdIndex << " monster " << i;
            pushed = pushed || got != start[i];
        }
        pushedCrowds += pushed;
    }
    EXPECT_GT(pushedCrowds, kCrowds / 2); // most crowds are dense enough to push
}
