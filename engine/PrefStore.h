#pragma once
// The preference store: one text per key in the user's data folder, and the one rule by which
// every file beside the save is kept (the save record, the settings, the kept run, the records).
// Every write is atomic (a new file is written, flushed and renamed over the old one, and the
// folder is flushed so the rename itself survives a power cut) and the text it replaces is kept as
// the key's backup, so a crash mid-write or a damaged file never costs the last good text. Reading
// through Recover() keeps a damaged text aside and goes on from the backup.
//
// A key is a plain file name: "gameFile" is kept as gameFile.txt (backup gameFile.bak); a key with
// its own extension, "keptRun.rep", as keptRun.rep (backup keptRun.rep.bak), for bytes that are
// not text.
//
//   auto found = prefs.Recover("gameFile", [](const std::string& text) { return WhyNot(text); });
//   if (found.from == Recovery::From::Main || found.from == Recovery::From::Backup) Use(found.text);
//   prefs.SetString("gameFile", newText); // a backup that served is not replaced by damage

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PrefStore {
public:
    explicit PrefStore(std::filesystem::path folder);

    static PrefStore* Current();
    static void SetCurrent(PrefStore* store);
    // Letters, digits, '_', '-' and '.', not starting with '.': a key is always a plain file name.
    static bool ValidKey(std::string_view key);

    const std::filesystem::path& Folder() const { return folder_; }
    bool HasKey(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;
    // The last replaced text that its owner had read correctly.
    std::optional<std::string> GetBackup(std::string_view key) const;
    // Whether the text a write replaces may become the backup. Only the owner knows whether the
    // stored text read correctly; one that did not (damaged, empty) must never take the place of
    // the last good copy, so it is left where it is and the backup stays. AsRead: as the last
    // Recover() of the key found it (a key never recovered is taken as good).
    enum class Replaced { AsRead, BecomesBackup, LeavesBackup };
    // False (with a message) when the text could not be stored.
    bool SetString(std::string_view key, const std::string& text, Replaced replaced = Replaced::AsRead);
    // Why the last SetString failed, as the system says it ("Read-only file system", "No space
    // left on device"); empty after one that stored its text. For the player's notice.
    const std::string& LastWriteError() const { return lastWriteError_; }
    // Removes the key's text, its backup and what a cut-short write left (a kept run that ended
    // leaves nothing behind).
    void DeleteKey(std::string_view key);

    // What reading a key by the recovery rule found.
    struct Recovery {
        enum class From {
            Missing, // no text (or only empty ones): a first start, nothing is wrong
            Main,    // the stored text serves
            Backup,  // the stored text was damaged or empty; the backup serves
            Nothing, // the stored text was damaged and no backup serves: start afresh
        };
        From from = From::Missing;
        std::string text;       // what serves (Main, Backup)
        bool mainBlank = false; // the stored text was there but empty
        std::string mainError;  // why the stored text could not serve ("" when it could or was blank)
        std::string backupError;
        std::optional<std::filesystem::path> mainAside, backupAside; // where damaged texts were kept
        // Something was wrong and the owner should say so.
        bool Damaged() const { return from == From::Backup || from == From::Nothing; }
        // "kept as FILE" or "could not be kept aside", for the owner's line about a damaged text.
        static std::string KeptText(const std::optional<std::filesystem::path>& aside);
    };
    // `check` says why a text cannot serve, "" when it can. A damaged stored text is kept aside
    // (never lost) and the backup is tried; an empty one beside a good backup means a write went
    // wrong outside the game, so the backup serves. When nothing serves, a damaged backup is kept
    // aside too, since the next write replaces it. The key's next SetString leaves the backup alone
    // unless the stored text itself served.
    Recovery Recover(std::string_view key, const std::function<std::string(const std::string&)>& check);
    // Keeps a copy of damaged text beside the key; returns the file it went to.
    std::optional<std::filesystem::path> KeepAside(std::string_view key, const std::string& text);
    // Called after each change to the folder, e.g. to copy it on to storage that is not a disk.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    // The key's file with `suffix` (".txt" for the stored text of a plain key, ".bak", ".tmp").
    std::filesystem::path PathOf(std::string_view key, const char* suffix) const;
    void Changed() const {
        if (onChange_) onChange_();
    }
    std::filesystem::path folder_;
    std::function<void()> onChange_;
    // Keys whose stored text did not serve at their last Recover(), until a write replaces it.
    std::map<std::string, bool, std::less<>> storedTextBad_;
    std::string lastWriteError_;
};

} // namespace engine
