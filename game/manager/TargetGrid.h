#pragma once
// A spatial index over the monster manager's live list, so a target query reads the monsters near
// its shape instead of every monster. It never changes a query's answer: it only hands out the
// listed monsters that might pass, with the position a plain read would give now, and the query
// applies its own test to them in list order.
//
// The index is a dense grid of cells over where the monsters stood when it was built. A monster
// that moved since (itself, or through a parent) is told by its object's transform watch; it then
// counts as loose and is read afresh by every query until the next build. A query builds anew when
// many have moved, as after every fixed step in which the crowd walks.

#include "engine/GameObject.h"
#include "engine/Math.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class Monster;

// The slots a query marked, handed back in rising order (the list's) with no sort: one bit per
// slot, read only over the words between the lowest and the highest mark, and left clear.
class SlotMarks {
public:
    void Reserve(size_t slots) {
        if (bits_.size() * 64 < slots) bits_.resize((slots + 63) / 64);
    }
    void Mark(uint32_t slot) {
        bits_[slot >> 6] |= uint64_t{1} << (slot & 63);
        lo_ = std::min(lo_, slot);
        hi_ = std::max(hi_, slot);
    }
    template <class Take>
    void Drain(Take take) {
        if (lo_ <= hi_)
            for (uint32_t w = lo_ >> 6; w <= hi_ >> 6; ++w) {
                uint64_t bits = bits_[w];
                bits_[w] = 0;
                for (; bits != 0; bits &= bits - 1)
                    take(w * 64 + static_cast<uint32_t>(std::countr_zero(bits)));
            }
        lo_ = UINT32_MAX;
        hi_ = 0;
    }

private:
    std::vector<uint64_t> bits_;
    uint32_t lo_ = UINT32_MAX, hi_ = 0;
};

class TargetGrid {
public:
    TargetGrid();
    ~TargetGrid();
    // A copy (a cloned manager) starts empty with its own watch.
    TargetGrid(const TargetGrid&);
    TargetGrid& operator=(const TargetGrid&);

    // Keeps step with the live list: Add after the list gained a monster at its end, Remove after
    // it lost one.
    void Add(Monster* m);
    void Remove(Monster* m);

    // Gets the grid ready for a query over `list` (the live list). False when it cannot answer for
    // it, e.g. the list was changed behind its back in a way it cannot follow: scan the list then.
    bool Prepare(const std::vector<Monster*>& list);

    // Calls visit(slot, position) for every monster that may lie within `reach` of `center` in x
    // and y, each once, in no particular order. Slots rise in list order; MonsterAt gives the
    // monster. `reach` must be finite (Reachable).
    template <class Visit>
    void ForEachNear(engine::Vector3 center, float reach, Visit visit) const;
    Monster* MonsterAt(uint32_t slot) const { return entries_[slot].monster; }
    // Where the monster in `slot` stands now, as ForEachNear gave it.
    engine::Vector3 PositionAt(uint32_t slot) const {
        const Entry& e = entries_[slot];
        return e.state == State::InGrid ? cellItems_[e.cellIndex].position : e.go->Position();
    }
    size_t SlotCount() const { return entries_.size(); }

    // Whether a shape that reaches `reach` from its centre can be looked up here: a reach that is
    // not a number, infinite, or so large that its square would not be finite is answered by a scan.
    static bool Reachable(float reach) { return reach >= 0 && reach < 1e15f; }

private:
    enum class State : uint8_t { InGrid, Loose, Removed };
    struct Entry {
        Monster* monster = nullptr;
        engine::GameObject* go = nullptr;
        uint32_t cellIndex = 0; // where it sits in cellItems_ while InGrid
        State state = State::Loose;
    };
    struct CellItem {
        engine::Vector3 position;
        uint32_t slot = 0; // kNoSlot once the entry left the grid
    };
    static constexpr uint32_t kNoSlot = UINT32_MAX;

    void Resync(const std::vector<Monster*>& list);
    void Build();
    void MakeLoose(uint32_t slot);
    int CellX(double x) const;
    int CellY(double y) const;

    std::vector<Entry> entries_; // by slot; slots rise in list order
    size_t listed_ = 0;          // entries not removed
    size_t removed_ = 0;
    std::vector<uint32_t> loose_; // slots of loose entries
    bool broken_ = false;         // a monster listed twice: only a scan can answer
    std::shared_ptr<engine::TransformWatch> watch_;

    // The grid: cells row by row, each cell's items in slot order.
    double minX_ = 0, minY_ = 0, inverseCell_ = 1;
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> cellStart_; // width_ * height_ + 1 offsets into cellItems_
    std::vector<CellItem> cellItems_;
    std::vector<uint32_t> scratchCells_;
    std::vector<CellItem> sortedItems_;
};

template <class Visit>
void TargetGrid::ForEachNear(engine::Vector3 center, float reach, Visit visit) const {
    // A monster that passes a shape's test lies within `reach` of its centre up to float
    // rounding, which the widening covers many times over. Cells are found by the same rising
    // function as when the grid was built, so any position within the widened span is found.
    const double r = static_cast<double>(reach) * (1 + 1e-4) + 1e-20;
    if (width_ > 0) {
        const int x0 = CellX(center.x - r), x1 = CellX(center.x + r);
        const int y0 = CellY(center.y - r), y1 = CellY(center.y + r);
        for (int y = y0; y <= y1; ++y) {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width_);
            const uint32_t end = cellStart_[row + static_cast<size_t>(x1) + 1];
            for (uint32_t i = cellStart_[row + static_cast<size_t>(x0)]; i < end; ++i) {
                const CellItem& item = cellItems_[i];
                if (item.slot != kNoSlot) visit(item.slot, item.position);
            }
        }
    }
    for (uint32_t slot : loose_)
        if (const Entry& e = entries_[slot]; e.state == State::Loose) visit(slot, e.go->Position());
}

} // namespace game
