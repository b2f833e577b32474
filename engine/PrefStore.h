#pragma once
// The preference store: one text per key in the user's data folder. Every write is atomic (a new
// file is written, flushed and renamed over the old one, and the folder is flushed so the rename
// itself survives a power cut) and the text it replaces is kept as the key's backup, so a crash
// mid-write or a damaged file never costs the last good text.

#include <filesystem>
#include <functional>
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
    // the last good copy, so it is left where it is and the backup stays.
    enum class Replaced { BecomesBackup, LeavesBackup };
    // False (with a message) when the text could not be stored.
    bool SetString(std::string_view key, const std::string& text,
                   Replaced replaced = Replaced::BecomesBackup);
    void DeleteKey(std::string_view key);
    // Keeps a copy of damaged text beside the key; returns the file it went to.
    std::optional<std::filesystem::path> KeepAside(std::string_view key, const std::string& text);
    // Called after each change to the folder, e.g. to copy it on to storage that is not a disk.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

private:
    std::filesystem::path PathOf(std::string_view key, const char* suffix) const;
    void Changed() const {
        if (onChange_) onChange_();
    }
    std::filesystem::path folder_;
    std::function<void()> onChange_;
};

} // namespace engine
