#pragma once
// Keeps monsters from piling onto one spot: after every frame, every pair closer than repelRadius is
// pushed apart, each monster compared only with the 3x3 block of grid cells around it. Monsters take
// their turns in list order and a push moves both at once, so the order of the pairs decides where
// the crowd ends: every path below visits the same pairs in the same order.
//
// The grid is dense over the crowd's bounds: the monsters are sorted into its cells by counting,
// column by column, so the three cells of one column of a 3x3 block are one run of the sorted
// positions. A crowd spread too thin for a dense grid (a straggler far down the road) falls back to
// a hash of the cells in use, visited cell by cell.

#include "engine/Component.h"
#include "engine/EnabledList.h"
#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace game {

class Monster;

class MonsterHashGridRepel : public engine::ComponentT<MonsterHashGridRepel> {
public:
    GAME_COMPONENT(MonsterHashGridRepel)

    float cellSize = 1;
    float repelRadius = 0.5f;
    float repelForce = 2;

    // One separation pass over these monsters with a frame of dt scaled seconds.
    void Repel(const std::vector<Monster*>& monsters, float dt);
    void Repel(engine::EnabledRange<Monster> monsters, float dt);

    void LateUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // The pairs of one pass. forEachRun(x, y, visit) calls visit(begin, end) for the runs of sorted
    // slots that make up the 3x3 block around cell (x, y), in the block's order.
    template <class ForEachRun>
    void PushApart(size_t n, float dt, ForEachRun forEachRun);
    void RepelDense(size_t n, float dt, int32_t minX, int32_t minY, int32_t width, int32_t height);
    void RepelHashed(size_t n, float dt);
    // Sorts the pass's positions into slots by cell (cellFill: each cell's next slot; cellStart.back():
    // how many), in list order within a cell, and sets slotOf.
    void FillSlots(size_t n);

    struct Cell {
        int32_t x = 0, y = 0;
        uint32_t start = 0, count = 0; // a run of slots, in monster list order
        bool used = false;
    };
    Cell* FindCell(int32_t x, int32_t y);
    Cell& InsertCell(int32_t x, int32_t y);
    void CellOf(engine::Vector3 p, int32_t& x, int32_t& y) const;

    // The dense grid: cellStart[c] .. cellStart[c + 1] is cell c's run of slots, column by column.
    std::vector<uint32_t> cellStart;
    std::vector<uint32_t> cellFill;    // the next free slot of each cell (by dense cell or hash slot)
    std::vector<int32_t> cellX, cellY; // each monster's cell at the start of the pass
    // The fallback hash: open addressing over cells, each naming its run of slots. All of this is
    // cleared and reused every frame, so a steady frame does not allocate.
    std::vector<Cell> cells;
    std::vector<uint32_t> usedCells;
    std::vector<uint32_t> cellOfMonster; // the dense cell or hash slot; left out for a dead one
    std::vector<uint32_t> slotOf;
    // The positions during the pass, by slot (monsters grouped by cell, in list order within each).
    std::vector<float> slotX, slotY, slotZ;
    std::vector<uint8_t> slotMoved;
    std::vector<engine::Vector3> positions; // at the start of the pass, by monster
    std::vector<Monster*> crowd;            // the enabled monsters of this pass
};

} // namespace game
