#include "game/monster/MonsterHashGridRepel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/monster/Monster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace game {

GAME_REGISTER_COMPONENT(MonsterHashGridRepel);

namespace {
uint32_t HashCell(int32_t x, int32_t y) {
    const uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u;
    return h ^ (h >> 15);
}
} // namespace

void MonsterHashGridRepel::VisitFields(engine::FieldVisitor& v) {
    v.Field("cellSize", cellSize);
    v.Field("repelRadius", repelRadius);
    v.Field("repelForce", repelForce);
}

void MonsterHashGridRepel::LateUpdate() {
    Repel(Monster::AllMonsters(), engine::Time::DeltaTime());
}

void MonsterHashGridRepel::Repel(engine::EnabledRange<Monster> monsters, float dt) {
    monsters.CopyTo(crowd);
    Repel(crowd, dt);
}

void MonsterHashGridRepel::CellOf(engine::Vector3 p, int32_t& x, int32_t& y) const {
    x = static_cast<int32_t>(std::floor(p.x / cellSize));
    y = static_cast<int32_t>(std::floor(p.y / cellSize));
}

MonsterHashGridRepel::Cell* MonsterHashGridRepel::FindCell(int32_t x, int32_t y) {
    const uint32_t mask = static_cast<uint32_t>(cells.size()) - 1;
    for (uint32_t i = HashCell(x, y) & mask;; i = (i + 1) & mask) {
        Cell& c = cells[i];
        if (!c.used) return nullptr;
        if (c.x == x && c.y == y) return &c;
    }
}

MonsterHashGridRepel::Cell& MonsterHashGridRepel::InsertCell(int32_t x, int32_t y) {
    const uint32_t mask = static_cast<uint32_t>(cells.size()) - 1;
    for (uint32_t i = HashCell(x, y) & mask;; i = (i + 1) & mask) {
        Cell& c = cells[i];
        if (!c.used) {
            c = Cell{x, y, 0, 0, 0, true};
            usedCells.push_back(i);
            return c;
        }
        if (c.x == x && c.y == y) return c;
    }
}

void MonsterHashGridRepel::Repel(const std::vector<Monster*>& monsters, float dt) {
    const size_t n = monsters.size();
    if (n == 0 || cellSize <= 0) return;
    positions.resize(n);
    cellX.resize(n);
    cellY.resize(n);
    moved.assign(n, 0);
    _grid.resize(n);
    cellOfMonster.resize(n);
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    for (size_t i = 0; i < n; ++i) {
        const Monster* m = monsters[i];
        if (!m->IsAlive()) {
            cellOfMonster[i] = UINT32_MAX;
            continue;
        }
        cellOfMonster[i] = 0;
        positions[i] = m->gameObject()->Position();
        CellOf(positions[i], cellX[i], cellY[i]);
        minX = std::min(minX, cellX[i]);
        maxX = std::max(maxX, cellX[i]);
        minY = std::min(minY, cellY[i]);
        maxY = std::max(maxY, cellY[i]);
    }
    if (minX > maxX) return; // nobody alive
    // A dense grid while it stays within a few cells per monster.
    const int64_t width = int64_t{maxX} - minX + 1, height = int64_t{maxY} - minY + 1;
    const int64_t limit = std::max<int64_t>(4 * static_cast<int64_t>(n), 4096);
    if (width <= limit && height <= limit && width * height <= limit)
        RepelDense(monsters, dt, minX, minY, static_cast<int32_t>(width), static_cast<int32_t>(height));
    else
        RepelHashed(monsters, dt);
    for (size_t i = 0; i < n; ++i)
        if (moved[i]) monsters[i]->gameObject()->SetPosition(positions[i]);
}

void MonsterHashGridRepel::RepelDense(const std::vector<Monster*>& monsters, float dt, int32_t minX,
                                      int32_t minY, int32_t width, int32_t height) {
    const size_t n = monsters.size();
    const size_t cellCount = static_cast<size_t>(width) * static_cast<size_t>(height);
    // Grown by doubling, so a crowd whose bounds creep outward reaches its high-water mark in a few
    // steps and then stops allocating.
    if (cellStart.capacity() < cellCount + 1) {
        size_t want = std::max<size_t>(64, 2 * cellStart.capacity());
        while (want < cellCount + 1)
            want *= 2;
        cellStart.reserve(want);
        cellFill.reserve(cellStart.capacity());
    }
    cellStart.assign(cellCount + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        if (cellOfMonster[i] == UINT32_MAX) continue;
        const uint32_t c = static_cast<uint32_t>((cellY[i] - minY) * width + (cellX[i] - minX));
        cellOfMonster[i] = c;
        ++cellStart[c + 1];
    }
    for (size_t c = 0; c < cellCount; ++c)
        cellStart[c + 1] += cellStart[c];
    cellFill.assign(cellStart.begin(), cellStart.end() - 1);
    // Filled in list order, so each cell lists its monsters as they come in the monster list.
    for (size_t i = 0; i < n; ++i)
        if (cellOfMonster[i] != UINT32_MAX) _grid[cellFill[cellOfMonster[i]]++] = static_cast<uint32_t>(i);
    PushApart(monsters, dt, [&](int32_t x, int32_t y) -> std::pair<uint32_t, uint32_t> {
        // Coordinates as 64-bit, so a cell beyond the bounds is never mistaken for one inside.
        const int64_t col = int64_t{x} - minX, row = int64_t{y} - minY;
        if (col < 0 || col >= width || row < 0 || row >= height) return {0, 0};
        const size_t c = static_cast<size_t>(row * width + col);
        return {cellStart[c], cellStart[c + 1]};
    });
}

void MonsterHashGridRepel::RepelHashed(const std::vector<Monster*>& monsters, float dt) {
    const size_t n = monsters.size();
    // The table keeps at least twice as many slots as monsters, so probes stay short; it only
    // grows, and is emptied slot by slot.
    for (uint32_t i : usedCells)
        cells[i].used = false;
    usedCells.clear();
    size_t want = 64;
    while (want < n * 2)
        want *= 2;
    if (cells.size() < want) cells.assign(want, Cell{});
    for (size_t i = 0; i < n; ++i) {
        if (cellOfMonster[i] == UINT32_MAX) continue;
        Cell& c = InsertCell(cellX[i], cellY[i]);
        ++c.count;
        cellOfMonster[i] = static_cast<uint32_t>(&c - cells.data());
    }
    uint32_t start = 0;
    for (uint32_t i : usedCells) {
        cells[i].start = start;
        cells[i].fill = 0;
        start += cells[i].count;
    }
    for (size_t i = 0; i < n; ++i) {
        if (cellOfMonster[i] == UINT32_MAX) continue;
        Cell& c = cells[cellOfMonster[i]];
        _grid[c.start + c.fill++] = static_cast<uint32_t>(i);
    }
    PushApart(monsters, dt, [this](int32_t x, int32_t y) -> std::pair<uint32_t, uint32_t> {
        const Cell* c = FindCell(x, y);
        return c ? std::pair{c->start, c->start + c->count} : std::pair{0u, 0u};
    });
}

template <class CellRun>
void MonsterHashGridRepel::PushApart(const std::vector<Monster*>& monsters, float dt, CellRun cellRun) {
    // Positions are followed in `positions` and written back once at the end; the grid keeps the
    // positions of the start of the pass.
    const size_t n = monsters.size();
    const float r2 = repelRadius * repelRadius;
    const float step = dt * repelForce * 0.5f;
    for (size_t a = 0; a < n; ++a) {
        if (cellOfMonster[a] == UINT32_MAX) continue;
        engine::Vector3 p = positions[a];
        int32_t cx, cy;
        CellOf(p, cx, cy);
        for (int32_t ox = -1; ox <= 1; ++ox)
            for (int32_t oy = -1; oy <= 1; ++oy) {
                const auto [begin, end] = cellRun(cx + ox, cy + oy);
                for (uint32_t k = begin; k < end; ++k) {
                    const uint32_t b = _grid[k];
                    if (b == a) continue;
                    const engine::Vector3 q = positions[b];
                    const engine::Vector3 diff = p - q;
                    const float h = diff.SqrMagnitude();
                    if (r2 > h && h > 0.0001f) {
                        const engine::Vector3 e = diff / std::sqrt(h) * step;
                        p += e;
                        positions[a] = p;
                        positions[b] = q - e;
                        moved[a] = moved[b] = 1;
                    }
                }
            }
    }
}

} // namespace game
