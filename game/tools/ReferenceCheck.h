#pragma once
// The content check's reference rule: every key something names must be in the store, and every
// file in the store should be named by something. What names a key:
//   - a field of a component in a scene or template whose text is a content path ("Sprites/...",
//     "Prefab/...", "Audio/...", "Scenes/..."), and a normal breath's bullet name;
//   - a record's fields (sprites, other records);
//   - the code: the scenes, the templates it clones, the sprites it draws, the sounds it plays, the
//     folders it lists (ContentKeys.h), the breath families' bullets, frames and fire sounds.
// A key named by a scene or template that the store lacks is reported with the object and field
// that name it; a key the code names is reported as missing with what the code does with it. The
// files nothing names are listed apart (nothing loads them, which is worth knowing, not an error).

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class ContentStore;
class GameObject;
class Record;
} // namespace engine

namespace game {

class ReferenceCheck {
public:
    // (kind, file, reason), as the content check prints them.
    using Report = std::function<void(const char*, const std::string&, const std::string&)>;

    // What one scene or template (its objects not woken) names; `file` is its key + ".json".
    void Collect(const std::string& file, const engine::GameObject* root);
    // What a record names. Its own fields are judged by the record rules; here they only count as named.
    void CollectRecord(const engine::Record& record);
    void Check(engine::ContentStore& store, const Report& report);
    // Files of the store that nothing names, as "key.extension", in key order (after Check).
    std::vector<std::string> Unnamed(engine::ContentStore& store) const;

private:
    struct Use {
        std::string file, path, field, key;
        bool reportMissing = true; // false: another rule reports it
    };
    void CollectObject(const std::string& file, const engine::GameObject* go, const std::string& path);
    void Name(const std::string& key);
    void NameFolder(const std::string& folder);

    std::vector<Use> uses_;
    std::set<std::string> named_;        // normalised keys
    std::set<std::string> namedFolders_; // normalised folders whose every file is named
};

} // namespace game
