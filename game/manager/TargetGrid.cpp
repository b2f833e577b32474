#include "game/manager/TargetGrid.h"

#include "game/monster/Monster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {
// About one shape's width: a query of radius 1 to 3 reads a handful of cells, each holding a few
// monsters in a dense crowd.
constexpr double kCellSize = 1;
// Loose monsters are read by every query; past this many (plus a share of the crowd) a query
// rebuilds the grid instead.
constexpr size_t kLooseBase = 32;
} // namespace

TargetGrid::TargetGrid() : watch_(std::make_shared<engine::TransformWatch>()) {}

TargetGrid::~TargetGrid() {
    // Objects still watched may outlive the grid; they keep the watch, which now only ignores them.
    watch_->open = false;
}

TargetGrid::TargetGrid(const TargetGrid&) : TargetGrid() {}

TargetGrid& TargetGrid::operator=(const TargetGrid& other) {
    if (this != &other) Resync({}); // keeps its own watch and lists nothing
    return *this;
}

void TargetGrid::Add(Monster* m) {
    if (!m || broken_) return;
    engine::GameObject* go = m->gameObject();
    const uint32_t tag = go->TransformWatchTag();
    if (go->TransformWatcher() == watch_.get() && tag < entries_.size() && entries_[tag].go == go &&
        entries_[tag].state != State::Removed) {
        broken_ = true; // one object listed twice: its watch can only stand for one of the entries
        return;
    }
    const auto slot = static_cast<uint32_t>(entries_.size());
    entries_.push_back({m, go, 0, State::Loose});
    go->WatchTransform(watch_, slot);
    loose_.push_back(slot);
    ++listed_;
}

void TargetGrid::Remove(Monster* m) {
    if (!m || broken_) return;
    engine::GameObject* go = m->gameObject();
    uint32_t slot = go->TransformWatchTag();
    if (go->TransformWatcher() != watch_.get() || slot >= entries_.size() || entries_[slot].monster != m) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [m](const Entry& e) { return e.monster == m && e.state != State::Removed; });
        if (it == entries_.end()) return;
        slot = static_cast<uint32_t>(it - entries_.begin());
    }
    Entry& e = entries_[slot];
    if (e.state == State::Removed) return;
    if (e.state == State::InGrid) cellItems_[e.cellIndex].slot = kNoSlot;
    e.state = State::Removed;
    --listed_;
    ++removed_;
    if (go->TransformWatcher() == watch_.get()) go->WatchTransform(nullptr, 0);
}

bool TargetGrid::Prepare(const std::vector<Monster*>& list) {
    if (broken_) return false;
    if (listed_ != list.size()) Resync(list);
    if (broken_) return false;
    engine::TransformWatch& w = *watch_;
    if (w.missed || loose_.size() + w.changed.size() > kLooseBase + listed_ / 8 || removed_ > listed_ + 64) {
        Build();
    } else {
        for (uint32_t slot : w.changed)
            MakeLoose(slot);
        w.changed.clear();
    }
    return true;
}

void TargetGrid::MakeLoose(uint32_t slot) {
    if (slot >= entries_.size()) return;
    Entry& e = entries_[slot];
    if (e.state != State::InGrid) return;
    cellItems_[e.cellIndex].slot = kNoSlot;
    e.state = State::Loose;
    loose_.push_back(slot);
}

void TargetGrid::Resync(const std::vector<Monster*>& list) {
    for (Entry& e : entries_)
        if (e.state != State::Removed && e.go->TransformWatcher() == watch_.get())
            e.go->WatchTransform(nullptr, 0);
    entries_.clear();
    loose_.clear();
    cellItems_.clear();
    width_ = height_ = 0;
    listed_ = removed_ = 0;
    for (Monster* m : list)
        Add(m);
}

int TargetGrid::CellX(double x) const {
    const double c = std::floor((x - minX_) * inverseCell_);
    if (!(c >= 0)) return 0;
    return c >= width_ ? width_ - 1 : static_cast<int>(c);
}

int TargetGrid::CellY(double y) const {
    const double c = std::floor((y - minY_) * inverseCell_);
    if (!(c >= 0)) return 0;
    return c >= height_ ? height_ - 1 : static_cast<int>(c);
}

void TargetGrid::Build() {
    // Removed entries go; the rest keep their order, so slots still rise in list order.
    if (removed_ > 0) {
        size_t kept = 0;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].state == State::Removed) continue;
            if (kept != i) {
                entries_[kept] = entries_[i];
                entries_[kept].go->WatchTransform(watch_, static_cast<uint32_t>(kept));
            }
            ++kept;
        }
        entries_.resize(kept);
        removed_ = 0;
    }
    loose_.clear();

    // Reading each position now also means every later change is told to the watch.
    const size_t n = entries_.size();
    cellItems_.resize(n);
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector3 p = entries_[i].go->Position();
        cellItems_[i] = {p, static_cast<uint32_t>(i)};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        minX = std::min(minX, static_cast<double>(p.x));
        maxX = std::max(maxX, static_cast<double>(p.x));
        minY = std::min(minY, static_cast<double>(p.y));
        maxY = std::max(maxY, static_cast<double>(p.y));
    }
    width_ = height_ = 0;
    if (minX <= maxX) {
        // As many cells as the crowd's spread needs, but not many more than monsters: a crowd
        // spread thin gets bigger cells.
        const double most = static_cast<double>(std::max<size_t>(4 * n, 4096));
        double cell = kCellSize;
        while ((std::floor((maxX - minX) / cell) + 1) * (std::floor((maxY - minY) / cell) + 1) > most)
            cell *= 2;
        minX_ = minX;
        minY_ = minY;
        inverseCell_ = 1 / cell;
        width_ = static_cast<int>(std::floor((maxX - minX) * inverseCell_)) + 1;
        height_ = static_cast<int>(std::floor((maxY - minY) * inverseCell_)) + 1;
    }

    // A counting sort by cell in slot order; a monster standing nowhere (not a finite position)
    // stays loose and is read by every query.
    const size_t cells = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    cellStart_.assign(cells + 1, 0);
    scratchCells_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const engine::Vector3 p = cellItems_[i].position;
        if (width_ == 0 || !std::isfinite(p.x) || !std::isfinite(p.y)) {
            scratchCells_[i] = kNoSlot;
            entries_[i].state = State::Loose;
            loose_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        const size_t c =
            static_cast<size_t>(CellY(p.y)) * static_cast<size_t>(width_) + static_cast<size_t>(CellX(p.x));
        scratchCells_[i] = static_cast<uint32_t>(c);
        ++cellStart_[c + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    // cellStart_[c] is now where cell c begins; it is advanced while filling, then moved back.
    std::vector<CellItem>& sorted = sortedItems_;
    sorted.resize(n - loose_.size());
    for (size_t i = 0; i < n; ++i) {
        const uint32_t c = scratchCells_[i];
        if (c == kNoSlot) continue;
        const uint32_t at = cellStart_[c]++;
        sorted[at] = cellItems_[i];
        entries_[i].cellIndex = at;
        entries_[i].state = State::InGrid;
    }
    for (size_t c = cells; c > 0; --c)
        cellStart_[c] = cellStart_[c - 1];
    if (cells > 0) cellStart_[0] = 0;
    cellItems_.swap(sorted);

    engine::TransformWatch& w = *watch_;
    w.changed.clear();
    w.missed = false;
    w.limit = kLooseBase + n / 8 + 1;
}

} // namespace game
