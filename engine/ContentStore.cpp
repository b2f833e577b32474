/*
 * Finds the game's files by key and turns them into records, templates and scene objects. The
 * constructor scans the content folder once into an index of files and an ordered key list per
 * folder; later lookups normalise their key and consult these, so files added afterwards stay
 * unknown. Records are kept for the life of the store, failures included, while templates are kept
 * only for the world they were built in. Scenes are read anew on each request. Problems with
 * content go through ReportError, which logs them and collects them in errors_.
 */
#include "engine/ContentStore.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ObjectBuilder.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of other UTF-8 characters stay as
// they are. NormaliseInto folds case the same way, and the two must agree for folder lookups to
// match.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<std::string> ReadFile(const fs::path& p) {
    // Binary mode keeps the bytes as stored, without line-end translation. An empty file gives an
    // empty string; only one that cannot be opened gives nullopt.
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// "Audio/hit" gives "Audio"; a key without a slash lies in the root folder and gives an empty
// string.
std::string FolderOf(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == std::string::npos ? std::string{} : key.substr(0, slash);
}

} // namespace

ContentStore* ContentStore::Current() {
    return TheContext().content;
}
void ContentStore::SetCurrent(ContentStore* store) {
    TheContext().content = store;
}

fs::path ContentStore::FindRoot(const char* argv0) {
    // The variable wins without a check that the folder exists; a wrong one shows up as the
    // constructor's error.
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    if (argv0 && *argv0) {
        fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
        // Looks beside the executable, then one and two levels up, so a program started from a
        // nested build folder still finds the content.
        for (fs::path p :
             {exe / "content", exe.parent_path() / "content", exe.parent_path().parent_path() / "content"})
            if (fs::is_directory(p, ec)) return p;
    }
    return fs::path(GAME_SOURCE_DIR) / "content";
}

// Lower-cases a key into out and refuses what could lead outside the content folder or be spelled
// in two ways: a leading slash, backslashes, NUL, colons, and empty, "." or ".." parts.
// "Audio/Hit" becomes "audio/hit". On false, out may hold a partial key and must not be used.
bool ContentStore::NormaliseInto(std::string_view key, std::string& out) {
    out.clear();
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= lets a trailing slash fail: for "audio/" start reaches 6, the size, and the last part
    // is empty.
    while (start <= key.size()) {
        size_t slash = key.find('/', start);
        std::string_view part =
            key.substr(start, slash == std::string_view::npos ? key.size() - start : slash - start);
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string_view::npos)
            return false;
        if (!out.empty()) out += '/';
        for (char c : part)
            out += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ContentStore::NormaliseKey(std::string_view key) {
    std::string out;
    if (!NormaliseInto(key, out)) return std::nullopt;
    return out;
}

// The result points into the one lookup_ buffer, which spares an allocation per lookup but is
// overwritten by the next one. Copy the key with NormaliseKey when it must outlive further
// lookups.
const std::string* ContentStore::Normalised(std::string_view key) const {
    return NormaliseInto(key, lookup_) ? &lookup_ : nullptr;
}

ContentStore::ContentStore(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
    // A missing folder leaves an empty store rather than throwing, so later lookups simply find
    // nothing.
    if (!fs::is_directory(root_, ec)) {
        ReportError("content folder " + root_.string() + " does not exist");
        return;
    }
    std::map<std::string, std::vector<std::pair<std::string, std::string>>>
        byFolder;                               // folder -> (file name, key)
    std::map<std::string, fs::path> folderDirs; // folder -> its directory
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        fs::path rel = fs::relative(it->path(), root_, ec);
        std::string relText = rel.generic_string();
        std::string ext = Lower(rel.extension().string());
        if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
        // Cuts only the last extension and keeps the letter case: "Audio/hit.wav" has 13
        // characters, less 4 leaves "Audio/hit".
        std::string key = relText.substr(0, relText.size() - rel.extension().string().size());
        auto norm = NormaliseKey(key);
        if (!norm) continue;
        if (NameOf(key).rfind('_', 0) == 0) continue; // _order.json and the like are not content
        // Files that differ only in extension share one normalised key, and FindEntry picks
        // between them by extension.
        index_.emplace(*norm, Entry{it->path(), key, ext});
        // Grouped by the lower-cased folder, the form in which FolderKeys looks it up.
        byFolder[Lower(FolderOf(key))].emplace_back(rel.filename().string(), key);
        folderDirs[Lower(FolderOf(key))] = it->path().parent_path();
    }
    for (auto& [folder, files] : byFolder) {
        // Directory iteration has no fixed order, so sorting by file name makes the listing
        // repeatable.
        std::sort(files.begin(), files.end());
        std::vector<std::string> keys;
        std::set<std::string> seen;
        // A folder may fix its order in _order.json: a list of names, the rest follow by file name.
        if (auto order = ReadFile(folderDirs[folder] / "_order.json")) {
            std::string error;
            if (auto j = ParseJson(*order, folder + "/_order.json", error); j && j->is_array()) {
                for (auto& n : *j)
                    if (n.is_string()) {
                        // The list holds bare names; the folder is put back as the first file
                        // spells it, so "hit" in Audio becomes "Audio/hit". In the root folder the
                        // name is already the key.
                        std::string k = folder.empty()
                                            ? n.get<std::string>()
                                            : FolderOf(files[0].second) + "/" + n.get<std::string>();
                        // Names that are malformed, match no indexed file or repeat an earlier one
                        // are dropped without an error.
                        if (NormaliseKey(k) && index_.count(*NormaliseKey(k)) && seen.insert(Lower(k)).second)
                            keys.push_back(k);
                    }
            } else if (!error.empty()) {
                ReportError(error);
            }
        }
        // The seen set skips keys already placed by the order list, and lists hit.json and hit.wav
        // as the single key "hit".
        for (auto& [file, key] : files)
            if (seen.insert(Lower(key)).second) keys.push_back(key);
        folders_[folder] = std::move(keys);
    }
}

ContentStore::~ContentStore() {
    // Another store may have become current since; only this one's own pointer is cleared.
    if (TheContext().content == this) TheContext().content = nullptr;
}

void ContentStore::ReportError(std::string message) {
    LogError(message);
    errors_.push_back(std::move(message));
}

const ContentStore::Entry* ContentStore::FindEntry(std::string_view key,
                                                   std::initializer_list<std::string_view> extensions) const {
    const std::string* norm = Normalised(key);
    if (!norm) return nullptr;
    auto [lo, hi] = index_.equal_range(*norm);
    // The caller's order of extensions is the priority: the first one that has a file wins. They
    // are compared exactly, so they must be lower case and without the dot.
    for (std::string_view ext : extensions)
        for (auto it = lo; it != hi; ++it)
            if (it->second.extension == ext) return &it->second;
    return nullptr;
}

std::optional<fs::path> ContentStore::FindFile(std::string_view key,
                                               std::initializer_list<std::string_view> extensions) const {
    const Entry* e = FindEntry(key, extensions);
    if (!e) return std::nullopt;
    return e->file;
}

std::optional<std::string> ContentStore::ReadText(std::string_view key,
                                                  std::initializer_list<std::string_view> extensions) const {
    const Entry* e = FindEntry(key, extensions);
    return e ? ReadFile(e->file) : std::nullopt;
}

std::vector<std::string> ContentStore::ListFolder(std::string_view folder) const {
    return FolderKeys(folder);
}

const std::vector<std::string>& ContentStore::FolderKeys(std::string_view folder) const {
    // An unknown or malformed folder gets this shared empty list, so the returned reference is
    // valid in every case.
    static const std::vector<std::string> none;
    const std::string* norm = Normalised(folder);
    if (!norm) return none;
    auto it = folders_.find(*norm);
    return it == folders_.end() ? none : it->second;
}

std::vector<std::string> ContentStore::AllKeys(std::string_view extension) const {
    std::vector<std::string> out;
    for (auto& [norm, e] : index_)
        if (e.extension == extension) out.push_back(e.key);
    return out;
}

// FindRecord gives three answers: null for a key not tried yet, a pointer to an empty record for
// one that failed, or a pointer to the loaded record. Only the first leads to reading the file.
std::shared_ptr<const Record> ContentStore::LoadRecord(std::string_view key) {
    const std::shared_ptr<const Record>* known = FindRecord(key);
    return known ? *known : LoadNewRecord(key);
}

const std::shared_ptr<const Record>* ContentStore::FindRecord(std::string_view key) const {
    const std::string* norm = Normalised(key);
    if (!norm) return &kNoRecord;
    auto it = records_.find(*norm);
    return it == records_.end() ? nullptr : &it->second;
}

std::shared_ptr<const Record> ContentStore::LoadNewRecord(std::string_view key) {
    auto norm = NormaliseKey(key);
    if (!norm) return nullptr;
    const Entry* e = FindEntry(key, {"json"});
    if (!e) return nullptr;
    // A record enters records_ only after its fields are read, so a request for it during that
    // reading arrives here. If a refers to b and b to a, loading_ holds a and b when a is asked
    // for again; without this check the loading would never end.
    if (std::find(loading_.begin(), loading_.end(), *norm) != loading_.end()) {
        ReportError(e->key + ".json: refers back to itself through its records");
        return nullptr;
    }
    std::string source = e->key + ".json";
    auto text = ReadFile(e->file);
    std::string error;
    std::optional<Json> j = text ? ParseJson(*text, source, error) : std::nullopt;
    if (!j) {
        ReportError(text ? error : source + ": cannot be read");
        // The empty entry remembers the failure, so the file is not read and reported again on
        // each request.
        records_[*norm] = nullptr;
        return nullptr;
    }
    if (!j->is_object() || !j->contains("type") || !(*j)["type"].is_string()) {
        ReportError(source + ": a record needs a \"type\"");
        records_[*norm] = nullptr;
        return nullptr;
    }
    std::string type = (*j)["type"].get<std::string>();
    std::unique_ptr<Record> rec = RecordTypes::Create(type);
    if (!rec) {
        ReportError(source + ": unknown record type '" + type + "'");
        records_[*norm] = nullptr;
        return nullptr;
    }
    rec->key = e->key;
    rec->name = NameOf(e->key);
    // Must enclose the reading of the fields, which can load further records, and be popped again
    // before returning.
    loading_.push_back(*norm);
    JsonFieldReader reader(*this, source, *j, [](const Json&, ComponentCast, std::string& err) -> Object* {
        err = "records cannot refer to objects";
        return nullptr;
    });
    rec->VisitFields(reader);
    reader.Finish({"type"});
    loading_.pop_back();
    std::shared_ptr<const Record> shared = std::move(rec);
    records_[*norm] = shared;
    return shared;
}

GameObject* ContentStore::LoadTemplate(std::string_view key) {
    World* world = World::CurrentOrNull();
    const std::string* known = Normalised(key);
    if (!world || !known) return nullptr;
    if (world->Serial() != templateWorld_) {
        // Templates live in a world; a new world needs its own.
        templates_.clear();
        templateWorld_ = world->Serial();
    }
    if (auto it = templates_.find(*known); it != templates_.end()) {
        // An empty id marks an earlier failure. An id that no longer resolves means the template
        // object is gone, and control falls through to build it again.
        if (it->second.IsNull()) return nullptr; // known to be missing or unreadable
        if (auto* go = static_cast<GameObject*>(world->Resolve(it->second))) return go;
    }
    // known points into the shared lookup buffer, which lookups made while building can overwrite,
    // so the key used for storing is a copy.
    const std::optional<std::string> norm = NormaliseKey(key);
    const Entry* e = FindEntry(key, {"json"});
    if (!e) return nullptr;
    std::string source = e->key + ".json";
    auto text = ReadFile(e->file);
    std::string error;
    std::optional<Json> j = text ? ParseJson(*text, source, error) : std::nullopt;
    if (!j) {
        ReportError(text ? error : source + ": cannot be read");
        templates_[*norm] = {};
        return nullptr;
    }
    ObjectBuilder builder(*this, *world, source, true);
    GameObject* root = builder.Build(*j, nullptr, "", NameOf(e->key));
    if (!root) {
        templates_[*norm] = {};
        return nullptr;
    }
    // Known before its fields are read, so that it may refer to itself.
    templates_[*norm] = root->Id();
    builder.FillFields({root});
    return root;
}

// Loads a key for its side effects, choosing by its first folder. "Scenes/Main" is passed on as
// "Main", because the scene functions add the prefix themselves. A malformed key normalises to
// nothing here and ends in LoadRecord, which gives null for it.
void ContentStore::LoadByFolder(World& world, const std::string& key) {
    const std::string norm = NormaliseKey(key).value_or("");
    if (norm.starts_with("prefab/"))
        LoadTemplate(key);
    else if (norm.starts_with("scenes/"))
        CheckScene(world, key.substr(key.find('/') + 1));
    else
        LoadRecord(key);
}

bool ContentStore::BuildScene(World& world, const std::string& name) {
    return BuildSceneObjects(world, name, true);
}

bool ContentStore::CheckScene(World& world, const std::string& name,
                              const std::function<void(const std::vector<GameObject*>&)>& inspect) {
    return BuildSceneObjects(world, name, false, inspect);
}

// Builds the objects of a scene file in two passes: all roots first, then their fields, so the
// whole scene exists before any field is read. With wake the roots are then woken; otherwise they
// are only shown to inspect and destroyed, which tests a scene without running it.
bool ContentStore::BuildSceneObjects(World& world, const std::string& name, bool wake,
                                     const std::function<void(const std::vector<GameObject*>&)>& inspect) {
    std::string key = "Scenes/" + name;
    const Entry* e = FindEntry(key, {"json"});
    if (!e) {
        ReportError("no scene '" + name + "' in the content folder");
        return false;
    }
    std::string source = e->key + ".json";
    auto text = ReadFile(e->file);
    std::string error;
    std::optional<Json> j = text ? ParseJson(*text, source, error) : std::nullopt;
    if (!j) {
        ReportError(text ? error : source + ": cannot be read");
        return false;
    }
    // The object test comes first, since a value can be indexed by name only if it is an object.
    if (!j->is_object() || !(*j)["objects"].is_array()) {
        ReportError(source + ": a scene is {\"objects\": [...]}");
        return false;
    }
    ObjectBuilder builder(*this, world, source, false);
    std::vector<GameObject*> roots;
    // An object that fails to build is left out, and the rest of the scene still loads.
    for (auto& oj : (*j)["objects"])
        if (GameObject* go = builder.Build(oj, nullptr, JsonTextOr(oj, "name"))) roots.push_back(go);
    builder.FillFields(roots);
    if (wake) {
        detail::WorldInternal::WakeDormant(world, roots);
    } else {
        // The objects are destroyed right after this call, so inspect must not keep the pointers.
        if (inspect) inspect(roots);
        for (GameObject* root : roots)
            world.Destroy(root); // never woken, so no hook runs
    }
    return true;
}

} // namespace engine
