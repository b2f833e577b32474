#pragma once
// The content store: every file under content/, addressed by keys such as "CharacterDataSOs/01 tan"
// or "Prefab/UI/upgradeChoosePanel" without regard to letter case. Keys are looked up in an index
// made at start-up; they are never joined into file-system paths, so no key reaches outside.

#include "engine/Record.h"
#include "engine/StateSlots.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class World;

class ContentStore {
public:
    explicit ContentStore(std::filesystem::path root);
    ~ContentStore();

    static ContentStore* Current();
    static void SetCurrent(ContentStore* store);
    // The content folder: $GAME_CONTENT_DIR, else beside or above the program, else the source tree.
    static std::filesystem::path FindRoot(const char* argv0);
    // Lower-cased key with '/' separators; nothing for "..", absolute paths, backslashes or empty parts.
    static std::optional<std::string> NormaliseKey(std::string_view key);

    const std::filesystem::path& Root() const { return root_; }
    // The file of a key with one of the extensions (without the dot), first match wins.
    std::optional<std::filesystem::path> FindFile(std::string_view key,
                                                  std::initializer_list<std::string_view> extensions) const;
    std::optional<std::string> ReadText(std::string_view key,
                                        std::initializer_list<std::string_view> extensions) const;
    // The keys of a folder's files (each key once, in store order: by file name unless the folder has
    // an _order.json listing names first).
    std::vector<std::string> ListFolder(std::string_view folder) const;
    // The same list, as the store keeps it (valid as long as the store).
    const std::vector<std::string>& FolderKeys(std::string_view folder) const;
    std::vector<std::string> AllKeys(std::string_view extension) const;

    // Records: one key always yields the same shared record; nullptr when missing or broken.
    std::shared_ptr<const Record> LoadRecord(std::string_view key);
    template <class T>
    std::shared_ptr<const T> Load(std::string_view key) {
        return std::dynamic_pointer_cast<const T>(LoadRecord(key));
    }
    template <class T>
    std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> out;
        LoadAll(folder, out);
        return out;
    }
    // The same into `out` (emptied first), which keeps its room from one call to the next.
    template <class T>
    void LoadAll(std::string_view folder, std::vector<std::shared_ptr<const T>>& out) {
        out.clear();
        for (const std::string& key : FolderKeys(folder))
            if (auto r = Load<T>(key)) out.push_back(std::move(r));
    }

    // Object templates, built in the current world; nullptr when missing or unreadable.
    GameObject* LoadTemplate(std::string_view key);
    template <class T>
    T* LoadTemplateComponent(std::string_view key);

    // Builds the scene "Scenes/<name>" into the world. False when it does not exist or cannot be read.
    bool BuildScene(World& world, const std::string& name);
    // Builds the scene without waking it, reports what is wrong with it, and removes it again: no
    // hook of its objects runs. For checking content.
    // `inspect`, when given, sees the built objects before they go.
    bool CheckScene(World& world, const std::string& name,
                    const std::function<void(const std::vector<GameObject*>& roots)>& inspect = {});

    // Loads a key as its folder says: a template under Prefab/, a scene (checked, not kept) under
    // Scenes/, else a record. What is wrong joins Errors(). For checking content.
    void LoadByFolder(World& world, const std::string& key);

    // What a subsystem works out from this store's files and keeps with them (the images' pixel
    // sizes): one T per store, default-made on first use, so another store never sees it.
    template <class T>
    T& Cache() {
        return caches_.Get<T>();
    }

    // Every problem found while loading, each naming the file and the reason.
    const std::vector<std::string>& Errors() const { return errors_; }
    void ClearErrors() { errors_.clear(); }
    void ReportError(std::string message);

private:
    bool BuildSceneObjects(World& world, const std::string& name, bool wake,
                           const std::function<void(const std::vector<GameObject*>&)>& inspect = {});
    struct Entry {
        std::filesystem::path file;
        std::string key;       // as written on disk, without extension
        std::string extension; // lower case, without the dot
    };
    const Entry* FindEntry(std::string_view key, std::initializer_list<std::string_view> extensions) const;
    // Normalises into `out` (NormaliseKey without a new string each time); false for a bad key.
    static bool NormaliseInto(std::string_view key, std::string& out);
    // The key normalised into lookup_, for one lookup: nullptr for a bad key. Looking up a known
    // key then allocates nothing.
    const std::string* Normalised(std::string_view key) const;
    // A record already loaded (or known to be missing: null); nullptr when not tried yet.
    const std::shared_ptr<const Record>* FindRecord(std::string_view key) const;
    std::shared_ptr<const Record> LoadNewRecord(std::string_view key);
    friend class ObjectBuilder;

    static inline const std::shared_ptr<const Record> kNoRecord;
    std::filesystem::path root_;
    std::multimap<std::string, Entry, std::less<>> index_; // normalised key -> files
    std::map<std::string, std::vector<std::string>, std::less<>> folders_;
    std::map<std::string, std::shared_ptr<const Record>, std::less<>> records_;
    std::map<std::string, ObjectId, std::less<>> templates_;
    mutable std::string lookup_;
    uint64_t templateWorld_ = 0;
    std::vector<std::string> loading_; // record keys being loaded, to stop cycles
    std::vector<std::string> errors_;
    StateSlots caches_;
};

} // namespace engine

#include "engine/GameObject.h"

template <class T>
T* engine::ContentStore::LoadTemplateComponent(std::string_view key) {
    GameObject* go = LoadTemplate(key);
    return go ? go->GetComponent<T>() : nullptr;
}
