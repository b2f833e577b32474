#include "engine/render/SpriteKey.h"

#include <unordered_map>
#include <vector>

namespace engine {

namespace {
// The process-wide table: keys by number, numbers by key. Only the loading code and the few
// places that set a sprite from code reach it, on the game's one thread.
struct Table {
    std::vector<std::string> keys{std::string()}; // number 0: the empty key
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    std::unordered_map<std::string, SpriteId, Hash, std::equal_to<>> ids;
};
Table& TheTable() {
    static Table table;
    return table;
}
} // namespace

SpriteId SpriteIds::Of(std::string_view key) {
    if (key.empty()) return kNoSprite;
    Table& t = TheTable();
    if (auto it = t.ids.find(key); it != t.ids.end()) return it->second;
    const auto id = static_cast<SpriteId>(t.keys.size());
    t.keys.emplace_back(key);
    t.ids.emplace(std::string(key), id);
    return id;
}

const std::string& SpriteIds::Key(SpriteId id) {
    const Table& t = TheTable();
    return id < t.keys.size() ? t.keys[id] : t.keys[0];
}

SpriteId SpriteIds::Count() {
    return static_cast<SpriteId>(TheTable().keys.size());
}

} // namespace engine
