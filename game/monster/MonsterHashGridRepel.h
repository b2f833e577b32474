#pragma once
// Keeps monsters from piling onto one spot: after every frame, every pair closer than repelRadius is
// pushed apart, each monster compared only with the 3x3 block of grid cells around it.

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
    struct Cell {
        int32_t x = 0, y = 0;
        uint32_t start = 0, count = 0; // a run of `_grid` entries, in monster list order
        uint32_t fill = 0;
        bool used = false;
    };
    Cell* FindCell(int32_t x, int32_t y);
    Cell& InsertCell(int32_t x, int32_t y);
    void CellOf(engine::Vector3 p, int32_t& x, int32_t& y) const;

    // The spatial hash: open addressing over cells, each naming its run of monster indices. All of
    // it is cleared and reused every frame, so a steady frame does not allocate.
    std::vector<Cell> cells;
    std::vector<uint32_t> usedCells;
    std::vector<uint32_t> _grid; // monster indices grouped by cell
    std::vector<uint32_t> cellOfMonster;
    std::vector<engine::Vector3> positions;
    std::vector<uint8_t> moved;
    std::vector<Monster*> crowd; // the enabled monsters of this pass
};

} // namespace game
