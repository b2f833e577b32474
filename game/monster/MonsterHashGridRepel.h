#pragma once
// Keeps monsters from piling onto one spot: after every frame, every pair closer than repelRadius is
// pushed apart, each monster compared only with the 3x3 block of grid cells around it.
//
// The grid is dense over the crowd's bounds: the monsters are sorted into its cells by counting, and
// a neighbour cell is found by its row and column. A crowd spread too thin for a dense grid (a
// straggler far down the road) falls back to a hash of the cells in use; both visit the same pairs
// in the same order, so the crowd ends where it would either way.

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
    // The pairs of one pass, for a grid that gives the run of `_grid` holding cell (x, y).
    template <class CellRun>
    void PushApart(const std::vector<Monster*>& monsters, float dt, CellRun cellRun);
    void RepelDense(const std::vector<Monster*>& monsters, float dt, int32_t minX, int32_t minY,
                    int32_t width, int32_t height);
    void RepelHashed(const std::vector<Monster*>& monsters, float dt);

    struct Cell {
        int32_t x = 0, y = 0;
        uint32_t start = 0, count = 0; // a run of `_grid` entries, in monster list order
        uint32_t fill = 0;
        bool used = false;
    };
    Cell* FindCell(int32_t x, int32_t y);
    Cell& InsertCell(int32_t x, int32_t y);
    void CellOf(engine::Vector3 p, int32_t& x, int32_t& y) const;

    // The dense grid: cellStart[c] .. cellStart[c + 1] is cell c's run of `_grid`, row by row.
    std::vector<uint32_t> cellStart;
    std::vector<uint32_t> cellFill;
    std::vector<int32_t> cellX, cellY; // each monster's cell at the start of the pass
    // The fallback hash: open addressing over cells, each naming its run of monster indices. All of
    // this is cleared and reused every frame, so a steady frame does not allocate.
    std::vector<Cell> cells;
    std::vector<uint32_t> usedCells;
    std::vector<uint32_t> _grid; // monster indices grouped by cell
    std::vector<uint32_t> cellOfMonster;
    std::vector<engine::Vector3> positions;
    std::vector<uint8_t> moved;
    std::vector<Monster*> crowd; // the enabled monsters of this pass
};

} // namespace game
