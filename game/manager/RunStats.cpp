/*
 * Books each hit on its source's row and spreads the damage over time buckets that double in width
 * when the run outgrows them. Credit finds the current run and passes its clock to Add, while
 * SourceFor gives out the row indexes that later hits name. Rows are added but never removed or
 * reordered, so an index stays good as long as the object lives.
 */
#include "game/manager/RunStats.h"

#include "game/data/UpgradeDataSO.h"
#include "game/manager/GameManager.h"
#include "game/save/Preferences.h"

#include <algorithm>
#include <cmath>

namespace game {

RunStats::RunStats() : rows_(kFirstBreath) {
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i].source = static_cast<int16_t>(i);
}

RunStats* RunStats::Current() {
    GameManager* gm = GameManager::instance.Get();
    return gm ? &gm->runStats : nullptr;
}

void RunStats::Credit(int16_t source, int64_t taken, bool killed) {
    GameManager* gm = GameManager::instance.Get();
    if (gm) gm->runStats.Add(source, taken, killed, gm->gameTimer);
}

int16_t RunStats::SourceFor(std::string_view key, std::shared_ptr<const UpgradeDataSO> record) {
    for (size_t i = kFirstBreath; i < rows_.size(); ++i)
        if (rows_[i].key == key) return static_cast<int16_t>(i);
    // With 64 rows and 6 of them fixed, 58 breaths can have their own; later ones share the
    // unknown row.
    if (rows_.size() >= kMaxSources) return kUnknown;
    // Room for every row at the first claim, so a later claim never moves the rows.
    rows_.reserve(kMaxSources);
    Row& row = rows_.emplace_back();
    row.source = static_cast<int16_t>(rows_.size() - 1);
    row.key = key;
    row.record = std::move(record);
    return static_cast<int16_t>(rows_.size() - 1);
}

void RunStats::Add(int16_t source, int64_t taken, bool killed, float runSeconds) {
    // A bad index goes to the unknown row instead of being dropped, so the total stays complete.
    if (source < 0 || static_cast<size_t>(source) >= rows_.size()) source = kUnknown;
    Row& row = rows_[static_cast<size_t>(source)];
    row.damage += taken;
    row.hits += 1;
    if (killed) row.kills += 1;
    const float t = std::isfinite(runSeconds) && runSeconds > 0 ? runSeconds : 0;
    // The cap keeps the value within int before the cast. At 1805 seconds and ten per bucket the
    // index is 180, one too many; a fold makes the width 20 and the index 90.
    int bucket = static_cast<int>(std::min(t / bucketSeconds_, 1e9f));
    while (bucket >= kMaxBuckets) {
        Fold();
        bucket = static_cast<int>(std::min(t / bucketSeconds_, 1e9f));
    }
    row.buckets[static_cast<size_t>(bucket)] += taken;
    bucketsUsed_ = std::max(bucketsUsed_, bucket + 1);
}

void RunStats::Fold() {
    for (Row& row : rows_) {
        // Merging in place works because slot i is written after its old value was read and the
        // reads run ahead: slot 1 takes 2 and 3.
        for (int i = 0; i < kMaxBuckets / 2; ++i)
            row.buckets[static_cast<size_t>(i)] =
                row.buckets[static_cast<size_t>(2 * i)] + row.buckets[static_cast<size_t>(2 * i + 1)];
        std::fill(row.buckets.begin() + kMaxBuckets / 2, row.buckets.end(), 0);
    }
    bucketSeconds_ *= 2;
    // Rounded up so that a half-filled pair still counts: 5 used buckets become 3.
    bucketsUsed_ = (bucketsUsed_ + 1) / 2;
}

int64_t RunStats::TotalDamage() const {
    int64_t total = 0;
    for (const Row& row : rows_)
        total += row.damage;
    return total;
}

// The pointers lead into rows_, so they are for immediate use: the first claim of a breath's row
// can move the rows.
void RunStats::RankedInto(std::vector<const Row*>& out) const {
    out.clear();
    for (const Row& row : rows_)
        if (row.damage > 0) out.push_back(&row);
    std::stable_sort(out.begin(), out.end(),
                     [](const Row* a, const Row* b) { return a->damage > b->damage; });
}

std::string RunStats::RowName(const Row& row) {
    if (row.record) {
        // The breath's own name without its family ("Water: " of "Water: Ripple Slash", "水·" of
        // "水·涟漪斩"): the icon beside it says the family.
        const std::string& name = row.record->ShownName();
        for (const std::string_view mark : {std::string_view(": "), std::string_view("\u00B7")})
            if (const size_t at = name.rfind(mark); at != std::string::npos)
                return name.substr(at + mark.size());
        return name;
    }
    if (!row.key.empty()) return row.key;
    static constexpr const char* kNames[kFirstBreath][2] = {
        {"其他", "Other"},  {"普通攻击", "Sword"}, {"流血", "Bleed"},
        {"花粉", "Pollen"}, {"灼烧", "Burn"},      {"鬼王爆发", "King's burst"},
    };
    if (row.source < 0 || row.source >= kFirstBreath) return {};
    return Preferences::Text(kNames[row.source][0], kNames[row.source][1]);
}

} // namespace game
