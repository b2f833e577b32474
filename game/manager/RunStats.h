#pragma once
// What carried a run: the damage, kills and hits of every breath, of the base attack and of the
// lasting effects, counted as the run plays and shown by the settlement.
//
// Every hit a monster's life takes is credited to a source: a bullet carries the source of the
// breath (or base attack) that fired it, and its children inherit it; the bleed, pollen and burn
// ticks and the demon king's burst have rows of their own, so the rows add up to the damage the
// monsters took. A breath claims its row the first time it fires (one search by key, then an
// index), and the damage over time goes into buckets of ten seconds of run time, folded two into
// one when a run outlasts them, so a steady step only adds numbers and never touches the heap.
//
//   RunStats::SourceScope scope(source); // bullets cloned inside take `source` (Bullet::Awake)
//   RunStats::Credit(bullet->statSource, taken, killed);

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class UpgradeDataSO;

class RunStats {
public:
    // The fixed rows; breaths take the rows after them.
    enum Source : int16_t {
        kUnknown = 0, // a hit from a path that names no source: a run shows none
        kBaseAttack,
        kBleed,
        kPollen,
        kBurn,
        kBurst, // the demon king's death burst
        kFirstBreath
    };
    static constexpr int kMaxSources = 64;
    static constexpr int kMaxBuckets = 180; // at ten seconds each, half an hour before a fold
    static constexpr float kBucketSeconds = 10;

    struct Row {
        int16_t source = kUnknown;                   // this row's index
        std::string key;                             // the breath's record key; empty for fixed rows
        std::shared_ptr<const UpgradeDataSO> record; // the breath's record (name, icon), if any
        int64_t damage = 0;
        int32_t kills = 0;
        int32_t hits = 0;
        std::array<int64_t, kMaxBuckets> buckets{}; // damage per bucket of run time
    };

    RunStats();

    // The run of the game scene (its GameManager's), or nullptr outside a run.
    static RunStats* Current();
    // The source bullets cloned now take; kUnknown outside every scope.
    static int16_t CurrentSource() { return currentSource_; }
    static bool InScope() { return scopeDepth_ > 0; }
    class SourceScope {
    public:
        explicit SourceScope(int16_t source) : previous_(currentSource_) {
            currentSource_ = source;
            ++scopeDepth_;
        }
        ~SourceScope() {
            currentSource_ = previous_;
            --scopeDepth_;
        }
        SourceScope(const SourceScope&) = delete;
        SourceScope& operator=(const SourceScope&) = delete;

    private:
        int16_t previous_;
    };

    // Credits a hit that took `taken` points of life, at the current run's time; nothing outside a run.
    static void Credit(int16_t source, int64_t taken, bool killed);
    // The row of the breath `key`, claimed on first use; kUnknown when every row is taken.
    int16_t SourceFor(std::string_view key, std::shared_ptr<const UpgradeDataSO> record);

    void Add(int16_t source, int64_t taken, bool killed, float runSeconds);
    // Counted apart from the rows, where a life takes damage, so a test can tell that no path of
    // damage goes uncredited.
    void NoteLifeTaken(int64_t taken) { lifeTaken_ += taken; }

    const std::vector<Row>& Rows() const { return rows_; }
    int64_t TotalDamage() const;
    int64_t LifeTaken() const { return lifeTaken_; }
    float BucketSeconds() const { return bucketSeconds_; }
    // Buckets that hold some of the run so far.
    int BucketsUsed() const { return bucketsUsed_; }
    // The rows with damage, the most damage first (ties by row order), into `out`.
    void RankedInto(std::vector<const Row*>& out) const;
    // The short name shown for a row, in the player's language: a breath's form name alone.
    static std::string RowName(const Row& row);

private:
    void Fold();

    std::vector<Row> rows_; // kFirstBreath fixed rows, then one per breath that fired
    int64_t lifeTaken_ = 0;
    float bucketSeconds_ = kBucketSeconds;
    int bucketsUsed_ = 0;
    static inline int16_t currentSource_ = kUnknown;
    static inline int scopeDepth_ = 0;
};

} // namespace game
