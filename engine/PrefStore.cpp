#include "engine/PrefStore.h"

#include "engine/Context.h"
#include "engine/Log.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Moves `from` over `to`. The page's in-memory file system keeps a file that a rename replaced
// reachable by its name (its name table is not told), so once the new file is removed the old
// text reads back: a run that had ended was offered again. There the old file goes first; that
// folder lives in memory and reaches the browser's storage whole, between frames.
void Replace(const fs::path& from, const fs::path& to, std::error_code& ec) {
#ifdef __EMSCRIPTEN__
    fs::remove(to, ec);
#endif
    fs::rename(from, to, ec);
}

std::optional<std::string> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Writes and flushes to disk before returning true.
bool WriteDurably(const fs::path& p, const std::string& text) {
    FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

// A rename lives in the folder's own entry list: until the folder is flushed, a power cut can undo
// it even though both files are on disk.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || ::fsync(fd) != 0)
        LogError("cannot flush the folder " + folder.string() + ": " + std::strerror(errno));
    if (fd >= 0) ::close(fd);
}
} // namespace

PrefStore* PrefStore::Current() {
    return TheContext().prefs;
}
void PrefStore::SetCurrent(PrefStore* store) {
    TheContext().prefs = store;
}

PrefStore::PrefStore(fs::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (ec) LogError("cannot create the data folder " + folder_.string() + ": " + ec.message());
}

bool PrefStore::ValidKey(std::string_view key) {
    if (key.empty() || key.size() > 100 || key[0] == '.') return false;
    for (char c : key)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return true;
}

namespace {
// A key with its own extension ("keptRun.rep") is its own file name; a plain one is kept as .txt.
bool HasExtension(std::string_view key) {
    return key.find('.') != std::string_view::npos;
}
// The name of a copy kept aside: "gameFile.damaged-STAMP.txt", "keptRun.damaged-STAMP.rep".
std::string AsideName(std::string_view key, const std::string& tag) {
    const size_t dot = key.rfind('.');
    if (dot == std::string_view::npos) return std::string(key) + "." + tag + ".txt";
    return std::string(key.substr(0, dot)) + "." + tag + std::string(key.substr(dot));
}
bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \n\r\t") == std::string::npos;
}
} // namespace

fs::path PrefStore::PathOf(std::string_view key, const char* suffix) const {
    if (HasExtension(key) && std::string_view(suffix) == ".txt") return folder_ / std::string(key);
    return folder_ / (std::string(key) + suffix);
}

bool PrefStore::HasKey(std::string_view key) const {
    std::error_code ec;
    return ValidKey(key) && fs::exists(PathOf(key, ".txt"), ec);
}

std::optional<std::string> PrefStore::GetString(std::string_view key) const {
    if (!ValidKey(key)) return std::nullopt;
    fs::path p = PathOf(key, ".txt");
    auto text = ReadAll(p);
    std::error_code ec;
    if (!text && fs::exists(p, ec)) LogError("cannot read " + p.string() + ": " + std::strerror(errno));
    return text;
}

std::optional<std::string> PrefStore::GetBackup(std::string_view key) const {
    if (!ValidKey(key)) return std::nullopt;
    return ReadAll(PathOf(key, ".bak"));
}

bool PrefStore::SetString(std::string_view key, const std::string& text, Replaced replaced) {
    if (!ValidKey(key)) {
        LogError("not a valid preference key: '" + std::string(key) + "'");
        lastWriteError_ = "not a valid key";
        return false;
    }
    lastWriteError_.clear();
    auto bad = storedTextBad_.find(key);
    if (replaced == Replaced::AsRead)
        replaced =
            bad != storedTextBad_.end() && bad->second ? Replaced::LeavesBackup : Replaced::BecomesBackup;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    fs::path main = PathOf(key, ".txt"), tmp = PathOf(key, ".tmp"), bak = PathOf(key, ".bak");
    if (!WriteDurably(tmp, text)) {
        lastWriteError_ = std::strerror(errno);
        LogError("cannot write " + tmp.string() + ": " + lastWriteError_);
        fs::remove(tmp, ec);
        return false;
    }
    // The text being replaced becomes the backup, itself replaced atomically, when its owner read
    // it correctly; otherwise the owner has kept it aside and the backup stays the last good text.
    if (auto old = ReadAll(main)) {
        if (replaced == Replaced::BecomesBackup) {
            fs::path bakTmp = PathOf(key, ".bak.tmp");
            if (WriteDurably(bakTmp, *old)) Replace(bakTmp, bak, ec);
            if (ec) LogError("cannot keep the backup " + bak.string() + ": " + ec.message());
        }
    } else if (fs::exists(main, ec)) {
        // A text we could not read is never overwritten: it moves aside for its owner to rescue.
        fs::path aside = folder_ / AsideName(key, "unreadable-" + std::to_string(std::time(nullptr)));
        fs::rename(main, aside, ec);
        LogError("could not read " + main.string() + "; it is kept as " + aside.string());
    }
    Replace(tmp, main, ec);
    Changed(); // a new backup or a text moved aside changed the folder even if this failed
    if (ec) {
        lastWriteError_ = ec.message();
        LogError("cannot replace " + main.string() + ": " + lastWriteError_);
        return false;
    }
    SyncFolder(folder_);
    if (bad != storedTextBad_.end()) bad->second = false; // what is stored now is the owner's own
    return true;
}

void PrefStore::DeleteKey(std::string_view key) {
    if (!ValidKey(key)) return;
    std::error_code ec;
    bool removed = fs::remove(PathOf(key, ".txt"), ec);
    removed = fs::remove(PathOf(key, ".bak"), ec) || removed;
    // What a write cut short left behind goes too (it is never read).
    removed = fs::remove(PathOf(key, ".tmp"), ec) || removed;
    removed = fs::remove(PathOf(key, ".bak.tmp"), ec) || removed;
    if (removed) {
        SyncFolder(folder_);
        Changed();
    }
    storedTextBad_.erase(std::string(key));
}

std::string PrefStore::Recovery::KeptText(const std::optional<fs::path>& aside) {
    return aside ? "kept as " + aside->string() : std::string("could not be kept aside");
}

PrefStore::Recovery PrefStore::Recover(std::string_view key,
                                       const std::function<std::string(const std::string&)>& check) {
    Recovery r;
    std::optional<std::string> text = GetString(key);
    std::optional<std::string> backup = GetBackup(key);
    auto tryBackup = [&] {
        if (!backup || IsBlank(*backup)) return false;
        r.backupError = check(*backup);
        if (r.backupError.empty()) {
            r.from = Recovery::From::Backup;
            r.text = std::move(*backup);
            return true;
        }
        // The next write replaces the backup with the fresh start: keep it, it may hold more.
        r.backupAside = KeepAside(key, *backup);
        return false;
    };
    if (!text || IsBlank(*text)) {
        // Our writes never store an empty text, so an empty one beside a good backup means a write
        // went wrong outside the game: the backup serves rather than being lost.
        r.mainBlank = text.has_value();
        if (!r.mainBlank || !tryBackup())
            r.from = r.backupAside ? Recovery::From::Nothing : Recovery::From::Missing;
    } else if (r.mainError = check(*text); r.mainError.empty()) {
        r.from = Recovery::From::Main;
        r.text = std::move(*text);
    } else {
        r.mainAside = KeepAside(key, *text);
        if (!tryBackup()) r.from = Recovery::From::Nothing;
    }
    storedTextBad_[std::string(key)] = r.from != Recovery::From::Main;
    return r;
}

std::optional<fs::path> PrefStore::KeepAside(std::string_view key, const std::string& text) {
    if (!ValidKey(key)) return std::nullopt;
    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::gmtime(&now));
    fs::path p = folder_ / AsideName(key, std::string("damaged-") + stamp);
    for (int n = 1; fs::exists(p); ++n)
        p = folder_ / AsideName(key, std::string("damaged-") + stamp + "-" + std::to_string(n));
    bool written = WriteDurably(p, text);
    Changed(); // even a failed write may have left a partial file
    if (!written) return std::nullopt;
    SyncFolder(folder_);
    return p;
}

} // namespace engine
