#include "game/monster/MonsterHashGridRepel.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/monster/Monster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace game {

GAME_REGISTER_COMPONENT(MonsterHashGridRepel);

namespace {
constexpr uint32_t kOut = UINT32_MAX; // a monster that is not in the pass
// Pairs closer than this have no direction to be pushed apart in.
constexpr float kTooClose = 0.0001f;

// Asks for the monster kAhead places on and the object of the one half as far on, so that both are
// in the cache by the time the loop reaches them.
void Prefetch(const std::vector<Monster*>& monsters, size_t i) {
    constexpr size_t kAhead = 8;
    if (i + kAhead < monsters.size()) __builtin_prefetch(monsters[i + kAhead]);
    if (i + kAhead / 2 < monsters.size()) __builtin_prefetch(monsters[i + kAhead / 2]->gameObject());
}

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
            c = Cell{x, y, 0, 0, true};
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
    cellOfMonster.resize(n);
    slotOf.resize(n);
    int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
    // The monsters and their objects lie all over the heap, so each is asked for a few turns ahead.
    for (size_t i = 0; i < n; ++i) {
        Prefetch(monsters, i);
        const Monster* m = monsters[i];
        if (!m->IsAlive()) {
            cellOfMonster[i] = kOut;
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
        RepelDense(n, dt, minX, minY, static_cast<int32_t>(width), static_cast<int32_t>(height));
    else
        RepelHashed(n, dt);
    for (size_t i = 0; i < n; ++i) {
        Prefetch(monsters, i);
        if (cellOfMonster[i] == kOut) continue;
        const uint32_t k = slotOf[i];
        if (slotMoved[k]) monsters[i]->gameObject()->SetPosition({slotX[k], slotY[k], slotZ[k]});
    }
}

void MonsterHashGridRepel::FillSlots(size_t n) {
    const size_t slots = cellStart.back();
    slotX.resize(slots);
    slotY.resize(slots);
    slotZ.resize(slots);
    slotMoved.assign(slots, 0);
    // Filled in list order, so each cell lists its monsters as they come in the monster list.
    for (size_t i = 0; i < n; ++i) {
        if (cellOfMonster[i] == kOut) continue;
        const uint32_t k = cellFill[cellOfMonster[i]]++;
        slotOf[i] = k;
        slotX[k] = positions[i].x;
        slotY[k] = positions[i].y;
        slotZ[k] = positions[i].z;
    }
}

void MonsterHashGridRepel::RepelDense(size_t n, float dt, int32_t minX, int32_t minY, int32_t width,
                                      int32_t height) {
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
    // Column by column: the cells (x, y - 1), (x, y) and (x, y + 1) are neighbours in the sort.
    for (size_t i = 0; i < n; ++i) {
        if (cellOfMonster[i] == kOut) continue;
        const uint32_t c = static_cast<uint32_t>((cellX[i] - minX) * height + (cellY[i] - minY));
        cellOfMonster[i] = c;
        ++cellStart[c + 1];
    }
    for (size_t c = 0; c < cellCount; ++c)
        cellStart[c + 1] += cellStart[c];
    cellFill.assign(cellStart.begin(), cellStart.end() - 1);
    FillSlots(n);
    PushApart(n, dt, [&](int32_t x, int32_t y, auto visit) {
        // Coordinates as 64-bit, so a cell beyond the bounds is never mistaken for one inside.
        const int64_t row = int64_t{y} - minY;
        const int64_t lo = std::max<int64_t>(row - 1, 0), hi = std::min<int64_t>(row + 1, height - 1);
        if (lo > hi) return;
        for (int64_t col = int64_t{x} - minX - 1; col <= int64_t{x} - minX + 1; ++col) {
            if (col < 0 || col >= width) continue;
            const size_t base = static_cast<size_t>(col * height);
            visit(cellStart[base + static_cast<size_t>(lo)], cellStart[base + static_cast<size_t>(hi) + 1]);
        }
    });
}

void MonsterHashGridRepel::RepelHashed(size_t n, float dt) {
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
        if (cellOfMonster[i] == kOut) continue;
        Cell& c = InsertCell(cellX[i], cellY[i]);
        ++c.count;
        cellOfMonster[i] = static_cast<uint32_t>(&c - cells.data());
    }
    // Slots are laid out in the order the cells were first used; cellFill is by hash slot.
    cellFill.resize(cells.size());
    uint32_t start = 0;
    for (uint32_t i : usedCells) {
        cells[i].start = start;
        cellFill[i] = start;
        start += cells[i].count;
    }
    cellStart.assign(1, start);
    FillSlots(n);
    PushApart(n, dt, [this](int32_t x, int32_t y, auto visit) {
        for (int32_t ox = -1; ox <= 1; ++ox)
            for (int32_t oy = -1; oy <= 1; ++oy)
                if (const Cell* c = FindCell(x + ox, y + oy)) visit(c->start, c->start + c->count);
    });
}

namespace {

// The positions of one pass by slot, and the monster whose turn it is.
struct Turn {
    float* xs;
    float* ys;
    float* zs;
    uint8_t* moved;
    uint32_t self;
    float x, y, z; // its position as its pushes move it
    float r2, step;
    bool pushed = false;

    // The pair with the monster at `slot`, h apart squared, is pushed apart by the same step.
    void Push(uint32_t slot, float h) {
        const float qx = xs[slot], qy = ys[slot], qz = zs[slot];
        const float s = std::sqrt(h);
        const float ex = (x - qx) / s * step, ey = (y - qy) / s * step, ez = (z - qz) / s * step;
        x += ex;
        y += ey;
        z += ez;
        xs[slot] = qx - ex;
        ys[slot] = qy - ey;
        zs[slot] = qz - ez;
        moved[slot] = 1;
        pushed = true;
    }

    float SqrDistanceTo(uint32_t slot) const {
        const float dx = x - xs[slot], dy = y - ys[slot], dz = z - zs[slot];
        return dx * dx + dy * dy + dz * dz;
    }

    // Against the slots [begin, end) in order.
    void Run(uint32_t begin, uint32_t end) {
        uint32_t k = begin;
#if defined(__SSE2__)
        // Four slots at a time against the same position, with the same operations as the
        // one-by-one test below; after a push the monster has moved, so the test goes on from the
        // slot after the pushed one.
        const __m128 r2s = _mm_set1_ps(r2), tooClose = _mm_set1_ps(kTooClose);
        while (k + 4 <= end) {
            const __m128 dx = _mm_sub_ps(_mm_set1_ps(x), _mm_loadu_ps(xs + k));
            const __m128 dy = _mm_sub_ps(_mm_set1_ps(y), _mm_loadu_ps(ys + k));
            const __m128 dz = _mm_sub_ps(_mm_set1_ps(z), _mm_loadu_ps(zs + k));
            const __m128 h =
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), _mm_mul_ps(dy, dy)), _mm_mul_ps(dz, dz));
            unsigned hits = static_cast<unsigned>(
                _mm_movemask_ps(_mm_and_ps(_mm_cmplt_ps(h, r2s), _mm_cmpgt_ps(h, tooClose))));
            if (self - k < 4) hits &= ~(1u << (self - k));
            if (hits == 0) {
                k += 4;
                continue;
            }
            const uint32_t slot = k + static_cast<uint32_t>(__builtin_ctz(hits));
            Push(slot, SqrDistanceTo(slot));
            k = slot + 1;
        }
#endif
        for (; k < end; ++k) {
            if (k == self) continue;
            const float h = SqrDistanceTo(k);
            if (r2 > h && h > kTooClose) Push(k, h);
        }
    }
};

} // namespace

template <class ForEachRun>
void MonsterHashGridRepel::PushApart(size_t n, float dt, ForEachRun forEachRun) {
    // Positions are followed by slot and written back once at the end; the grid keeps the cells of
    // the start of the pass.
    Turn turn{slotX.data(),
              slotY.data(),
              slotZ.data(),
              slotMoved.data(),
              0,
              0,
              0,
              0,
              repelRadius * repelRadius,
              dt * repelForce * 0.5f};
    for (size_t a = 0; a < n; ++a) {
        if (cellOfMonster[a] == kOut) continue;
        const uint32_t self = slotOf[a];
        turn.self = self;
        turn.x = slotX[self];
        turn.y = slotY[self];
        turn.z = slotZ[self];
        turn.pushed = false;
        int32_t cx, cy;
        CellOf({turn.x, turn.y, turn.z}, cx, cy);
        forEachRun(cx, cy, [&turn](uint32_t begin, uint32_t end) { turn.Run(begin, end); });
        if (turn.pushed) {
            slotX[self] = turn.x;
            slotY[self] = turn.y;
            slotZ[self] = turn.z;
            slotMoved[self] = 1;
        }
    }
}

} // namespace game
