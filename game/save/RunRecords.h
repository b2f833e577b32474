#pragma once
// The best run of every character on every level, kept beside the save with its recording, so a
// player can see and watch again what their best was.
//
// A win beats any loss; of two wins the faster is better, of two losses the longer. The records are
// one JSON text under the key "records" (records.txt, backup records.bak) and each best run's
// recording is a replay file of its own ("best-01_tan-01_level_one.rep"), both through the
// preference store's keep-a-backup rule; a damaged records text is set aside with a line and a
// new one started, and nothing here ever blocks the title.
//
//   RunRecords::RunEnded(won);              // the game, as a run is won or lost (before its panel)
//   RunRecords::RunRecorded(bytes);         // the keeper of the run, once its recording has ended
//   RunRecords::LastEnd();                  // the settlement: "new best"
//   RunRecords::Load(store, notice).Entries();  // the Records screen, --records

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ContentStore;
class PrefStore;
} // namespace engine

namespace game {

struct BestRun {
    std::string character; // record keys, as the save stores them
    std::string level;
    bool won = false;
    float seconds = 0; // run time at the end
    int32_t kills = 0;
    int32_t levelReached = 0;
    std::string date;      // local date of the run, "2027-01-05"
    std::string replayKey; // the recording beside the save; empty when none was kept

    bool operator==(const BestRun&) const = default;
};

class RunRecords {
public:
    static constexpr const char* kKey = "records";
    // A best run's recording is kept up to this size (about half an hour of play); a longer run
    // keeps its record without one, so the records stay a few megabytes in all.
    static constexpr size_t kMaxReplayBytes = 1u << 20;

    // `a` is a better run than `b` of the same character and level.
    static bool Better(const BestRun& a, const BestRun& b);
    // The file a character and level's best recording is kept in: a plain file name whatever the keys.
    static std::string ReplayKeyFor(const std::string& character, const std::string& level);

    // The records in `store`; a damaged text is set aside (`notice` says so) and the backup or a new
    // table serves.
    static RunRecords Load(engine::PrefStore& store, std::string& notice);
    std::string ToJsonText() const;
    static std::optional<RunRecords> FromJsonText(const std::string& text, std::string& problems);

    const std::vector<BestRun>& Entries() const { return entries_; }
    const BestRun* Find(const std::string& character, const std::string& level) const;
    // Takes `run` when it is better than the record of its character and level (or the first).
    bool Offer(const BestRun& run);

    // Whether a best run's recording can be played: there is one, it reads, and it was made with
    // this content (`contentDigest`). `why` says what is wrong, in the player's language.
    enum class Replay { Playable, None, Damaged, OtherContent };
    static Replay ReplayOf(const engine::PrefStore& store, const BestRun& run,
                           const std::string& contentDigest, std::string* why = nullptr);
    // The records as a table of text lines, for --records.
    static std::string Table(engine::PrefStore& store, engine::ContentStore& content,
                             const std::string& contentDigest);

    // Whether the run being played is the player's own (not the demo, a watched replay or a
    // sample); set by whoever keeps the player's runs. Unset: no run is the player's.
    static std::function<bool()> playersRun;
    // The run of the game scene has just been won or lost: a new best takes its record now.
    static void RunEnded(bool won);
    // The recording of the run that just ended, which plays to its end: kept with a new best.
    static void RunRecorded(const std::string& bytes);
    // What the run that ended last did to its record.
    enum class EndResult { None, First, Beaten };
    static EndResult LastEnd();
    // Today's local date, "2027-01-05".
    static std::string Today();

private:
    std::vector<BestRun> entries_;
};

} // namespace game
