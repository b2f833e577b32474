/*
 * Keeps one best run for each pair of character and level as a JSON table in the preference store,
 * with the run's recording under a key of its own. A new best is stored in two steps: RunEnded()
 * writes the record without a recording and remembers the run as pending, then RunRecorded()
 * stores the bytes and adds their key to that record. Both steps load the table afresh, change it
 * and write it back, so no table stays in memory between them. What the last run achieved and the
 * pending run are shared through file-level variables, which each RunEnded() resets first.
 */
#include "game/save/RunRecords.h"

#include "engine/ContentStore.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/replay/ReplayFile.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/GameManager.h"
#include "game/manager/TempDataManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/pause/GameSettlePanel.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace game {

std::function<bool()> RunRecords::playersRun;

namespace {

RunRecords::EndResult lastEnd = RunRecords::EndResult::None;
// The new best whose recording is still to come, and the store it went to.
std::optional<BestRun> pending;
// Not owned, and read only while `pending` is set; the store has to live until RunRecorded() has
// used it.
engine::PrefStore* pendingStore = nullptr;

} // namespace

// Strict, so an equal run is not better and the older record stays. A win in 300 seconds beats one
// in 320, while a loss after 200 seconds beats a loss after 150.
bool RunRecords::Better(const BestRun& a, const BestRun& b) {
    if (a.won != b.won) return a.won;
    return a.won ? a.seconds < b.seconds : a.seconds > b.seconds;
}

// Works byte by byte, so a slash, a dot or each byte of a UTF-8 character becomes '_' and the name
// cannot point into another folder. "01 tan" and "level/1" give "best-01_tan-level_1.rep".
std::string RunRecords::ReplayKeyFor(const std::string& character, const std::string& level) {
    std::string key = "best-";
    auto add = [&key](const std::string& part) {
        for (char c : part) {
            const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
            key += plain ? c : '_';
        }
    };
    add(character);
    key += '-';
    add(level);
    return key + ".rep";
}

std::string RunRecords::ToJsonText() const {
    engine::OrderedJson runs = engine::OrderedJson::array();
    for (const BestRun& r : entries_) {
        engine::OrderedJson j;
        j["character"] = r.character;
        j["level"] = r.level;
        j["won"] = r.won;
        j["seconds"] = r.seconds;
        j["kills"] = r.kills;
        j["levelReached"] = r.levelReached;
        j["date"] = r.date;
        j["replay"] = r.replayKey;
        runs.push_back(std::move(j));
    }
    engine::OrderedJson top;
    top["bestRuns"] = std::move(runs);
    return top.dump(1);
}

// One unreadable run rejects the whole table, so that Load() can report the text as bad and turn
// to the backup instead of silently losing a record. A missing date or recording is tolerated,
// since a run is complete without them.
std::optional<RunRecords> RunRecords::FromJsonText(const std::string& text, std::string& problems) {
    const engine::Json j = engine::Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("bestRuns") || !j["bestRuns"].is_array()) {
        problems = "not a table of best runs";
        return std::nullopt;
    }
    RunRecords records;
    for (const engine::Json& r : j["bestRuns"]) {
        BestRun run;
        int kills = 0, level = 0;
        // The order matters: `r` is const, and operator[] on a const JSON object must not be asked
        // for a missing key, so contains() comes before each access.
        const bool ok =
            r.is_object() && r.contains("character") && r["character"].is_string() && r.contains("level") &&
            r["level"].is_string() && r.contains("won") && r["won"].is_boolean() && r.contains("seconds") &&
            engine::JsonToFloat(r["seconds"], run.seconds) && std::isfinite(run.seconds) &&
            run.seconds >= 0 && r.contains("kills") && engine::JsonToInt(r["kills"], kills) && kills >= 0 &&
            r.contains("levelReached") && engine::JsonToInt(r["levelReached"], level) && level >= 0;
        if (!ok) {
            problems = "a best run cannot be read";
            return std::nullopt;
        }
        run.character = r["character"];
        run.level = r["level"];
        run.won = r["won"];
        run.kills = kills;
        run.levelReached = level;
        if (r.contains("date") && r["date"].is_string()) run.date = r["date"];
        // A recording is only ever one of our own plain file names: nothing else is followed.
        if (r.contains("replay") && r["replay"].is_string()) {
            const std::string key = r["replay"];
            // The key is accepted only when it equals the one computed from the run itself; with
            // anything else the run is kept without a recording.
            if (key == ReplayKeyFor(run.character, run.level)) run.replayKey = key;
        }
        // Keeps entries unique by character and level: of duplicates in the text, the first wins.
        if (!records.Find(run.character, run.level)) records.entries_.push_back(std::move(run));
    }
    return records;
}

// `notice` is written only when damage was found and is otherwise left as the caller passed it. A
// store without records gives an empty table and no notice.
RunRecords RunRecords::Load(engine::PrefStore& store, std::string& notice) {
    std::optional<RunRecords> read;
    using Recovery = engine::PrefStore::Recovery;
    // An empty answer means the text was read; otherwise the answer is the reason. `read` holds
    // the result of the last text tried.
    const Recovery found = store.Recover(kKey, [&read](const std::string& text) {
        std::string problems;
        read = FromJsonText(text, problems);
        return read ? std::string() : problems;
    });
    if (found.Damaged()) {
        const std::string aside = Recovery::KeptText(found.mainAside);
        notice =
            "the records of best runs were damaged (" + found.mainError + "; " + aside + "); " +
            (found.from == Recovery::From::Backup ? "continuing from their backup" : "starting new records");
        engine::LogError(notice);
    }
    if ((found.from == Recovery::From::Main || found.from == Recovery::From::Backup) && read) return *read;
    return {};
}

const BestRun* RunRecords::Find(const std::string& character, const std::string& level) const {
    for (const BestRun& r : entries_)
        if (r.character == character && r.level == level) return &r;
    return nullptr;
}

// Replaces the whole entry, its replayKey included, so a beaten record's recording is no longer
// named by the table.
bool RunRecords::Offer(const BestRun& run) {
    for (BestRun& r : entries_)
        if (r.character == run.character && r.level == run.level) {
            if (!Better(run, r)) return false;
            r = run;
            return true;
        }
    entries_.push_back(run);
    return true;
}

// Goes from cheap to costly: the key, then the file, then the digest, which is compared only after
// the header was read without error. For a playable recording `why` becomes empty.
RunRecords::Replay RunRecords::ReplayOf(const engine::PrefStore& store, const BestRun& run,
                                        const std::string& contentDigest, std::string* why) {
    auto say = [why](Replay r, const char* chinese, const char* english, const std::string& detail = {}) {
        // Text() returns a reference to a temporary string made from a literal here; adding
        // `detail` copies it before the temporary ends.
        if (why) *why = Preferences::Text(chinese, english) + detail;
        return r;
    };
    if (run.replayKey.empty() || !store.HasKey(run.replayKey))
        return say(Replay::None, "无录像", "No recording");
    const engine::ReplayReadResult read = engine::ReadReplayFile(store.Folder() / run.replayKey);
    if (!read.error.empty()) return say(Replay::Damaged, "录像损坏", "Damaged");
    if (read.header.contentDigest != contentDigest)
        return say(Replay::OtherContent, "旧版录像", "Old version");
    return say(Replay::Playable, "", "");
}

std::string RunRecords::Table(engine::PrefStore& store, engine::ContentStore& content,
                              const std::string& contentDigest) {
    std::string notice;
    const RunRecords records = Load(store, notice);
    std::string out;
    if (!notice.empty()) out += notice + "\n";
    if (records.Entries().empty()) return out + "no best runs yet\n";
    char line[512];
    std::snprintf(line, sizeof line, "%-24s %-24s %-6s %7s %6s %5s %-10s %s\n", "character", "level",
                  "result", "time", "kills", "level", "date", "recording");
    out += line;
    for (const BestRun& r : records.Entries()) {
        // A character or level that the content does not give is listed by its record key.
        const auto character = content.Load<CharacterDataSO>(std::string("CharacterDataSOs/") + r.character);
        const auto level = content.Load<LevelDataSO>(std::string("LevelDataSOs/") + r.level);
        std::string why;
        const Replay replay = ReplayOf(store, r, contentDigest, &why);
        const std::string shown = replay == Replay::Playable ? (store.Folder() / r.replayKey).string() : why;
        // The strings made inside these arguments live until the call ends, so their c_str()
        // pointers hold while the line is formatted.
        std::snprintf(line, sizeof line, "%-24s %-24s %-6s %7s %6d %5d %-10s %s\n",
                      (character ? character->characterName : r.character).c_str(),
                      (level ? level->levelName : r.level).c_str(), r.won ? "win" : "loss",
                      GameSettlePanel::MinutesSeconds(r.seconds).c_str(), r.kills, r.levelReached,
                      r.date.c_str(), shown.c_str());
        out += line;
    }
    return out;
}

std::string RunRecords::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // A time that cannot be converted gives an empty date, which FromJsonText() accepts.
    if (!localtime_r(&now, &local)) return {};
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

void RunRecords::RunEnded(bool won) {
    // Cleared before the checks, so a run that does not count, or does not beat its record, leaves
    // None and nothing pending.
    lastEnd = EndResult::None;
    pending.reset();
    engine::PrefStore* store = engine::PrefStore::Current();
    const GameFileManager* files = GameFileManager::Live();
    const GameManager* gm = GameManager::instance.Get();
    if (!store || !files || !gm || !playersRun || !playersRun()) return;

    BestRun run;
    run.character = files->currentGameFile.currentCharacter;
    run.level = files->currentGameFile.currentLevel;
    run.won = won;
    run.seconds = gm->gameTimer;
    const TempDataManager* tm = TempDataManager::instance.Get();
    run.kills = tm ? tm->killMonsterCount : 0;
    const PlayerLevelController* levels = PlayerLevelController::instance.Get();
    run.levelReached = levels ? levels->level : 0;
    run.date = Today();

    std::string notice;
    RunRecords records = Load(*store, notice);
    const BestRun* old = records.Find(run.character, run.level);
    if (old && !Better(run, *old)) return;
    // `old` points into the table that Offer() is about to change, so what is needed from it is
    // taken first.
    const bool hadRecord = old != nullptr;
    // The record at once, without a recording until the run's recording has ended: the records
    // never name a recording that is not the run's.
    records.Offer(run);
    store->SetString(kKey, records.ToJsonText());
    lastEnd = hadRecord ? EndResult::Beaten : EndResult::First;
    pending = run;
    pendingStore = store;
}

void RunRecords::RunRecorded(const std::string& bytes) {
    if (!pending || !pendingStore) return;
    // Emptied before the checks below, so one pending run takes at most one recording, even when
    // storing it fails.
    BestRun run = *std::exchange(pending, std::nullopt);
    engine::PrefStore& store = *pendingStore;
    // Exactly 1,048,576 bytes still pass; above that the record stays without a recording.
    if (bytes.size() > kMaxReplayBytes) return;
    const std::string key = ReplayKeyFor(run.character, run.level);
    // The recording goes in before the table names it, so a failed write leaves the record as
    // RunEnded() stored it.
    if (!store.SetString(key, bytes, engine::PrefStore::Replaced::BecomesBackup)) return;
    std::string notice;
    RunRecords records = Load(store, notice);
    for (BestRun& r : records.entries_)
        if (r == run) r.replayKey = key;
    store.SetString(kKey, records.ToJsonText());
}

RunRecords::EndResult RunRecords::LastEnd() {
    return lastEnd;
}

} // namespace game
