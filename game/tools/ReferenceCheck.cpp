#include "game/tools/ReferenceCheck.h"

#include "engine/ContentStore.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Record.h"
#include "game/breath/BreathFamily.h"
#include "game/breath/BreathNormal.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/ContentKeys.h"
#include "game/data/LevelDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/manager/AudioManager.h"
#include "game/manager/BgmManager.h"

#include <filesystem>
#include <map>

namespace game {

namespace {

// The folders a content path starts with.
constexpr const char* kPathRoots[] = {"sprites/", "prefab/", "audio/", "scenes/"};
// Every kind of file the store serves.
constexpr const char* kExtensions[] = {"json", "svg", "png", "ogg", "wav"};
// The record folders: the code lists each whole, so every record in one is named.
constexpr const char* kRecordFolders[] = {CharacterDataSO::kFolder,  LevelDataSO::kFolder,
                                          UpgradeDataSO::kFolder,    RelicDataSO::kFolder,
                                          BreathTypeDataSO::kFolder, BreathOverallUpgradeDataSO::kFolder,
                                          UpgradeTreeDataSO::kFolder};

std::string Norm(const std::string& key) {
    return engine::ContentStore::NormaliseKey(key).value_or(key);
}

bool LooksLikeKey(const std::string& text) {
    const std::string norm = Norm(text);
    for (const char* root : kPathRoots)
        if (norm.starts_with(root) && norm.size() > std::char_traits<char>::length(root)) return true;
    return false;
}

// A file, or a folder with something in it (a sound drawn from a folder).
bool Resolves(const engine::ContentStore& store, const std::string& key) {
    for (const char* ext : kExtensions)
        if (store.FindFile(key, {ext})) return true;
    return !store.ListFolder(key).empty();
}

// Every text of a field table, with the name of its field.
struct TextVisitor : engine::FieldVisitor {
    std::vector<std::pair<std::string, std::string>> texts; // (field, text)
    void Field(const char* name, std::string& text) override { texts.emplace_back(name, text); }
    void Field(const char* name, engine::SpriteKey& key) override { texts.emplace_back(name, key.Key()); }
    void Field(const char* name, std::vector<std::string>& list) override {
        for (const std::string& text : list)
            texts.emplace_back(name, text);
    }
    using engine::FieldVisitor::Field;
};

} // namespace

void ReferenceCheck::Name(const std::string& key) {
    named_.insert(Norm(key));
}

void ReferenceCheck::NameFolder(const std::string& folder) {
    namedFolders_.insert(Norm(folder) + "/");
}

void ReferenceCheck::Collect(const std::string& file, const engine::GameObject* root) {
    CollectObject(file, root, root->name);
}

void ReferenceCheck::CollectObject(const std::string& file, const engine::GameObject* go,
                                   const std::string& path) {
    for (const auto& c : go->Components()) {
        // The visit only reads; field tables are written for loading and cloning too.
        TextVisitor v;
        const_cast<engine::Component&>(*c).VisitFields(v);
        for (const auto& [field, text] : v.texts)
            if (LooksLikeKey(text))
                uses_.push_back({file, path, std::string(c->TypeName()) + "." + field, text});
        // The breath check reports a missing bullet; here it only counts as named.
        if (const auto* normal = dynamic_cast<const BreathNormal*>(c.get());
            normal && !normal->bulletName.empty())
            uses_.push_back({file, path, "", "Prefab/Bullet/" + normal->bulletName, false});
    }
    for (const engine::GameObject* child : go->Children())
        CollectObject(file, child, path + "/" + child->name);
}

void ReferenceCheck::CollectRecord(const engine::Record& record) {
    TextVisitor v;
    const_cast<engine::Record&>(record).VisitFields(v);
    for (const auto& [field, text] : v.texts)
        if (LooksLikeKey(text)) Name(text);
}

void ReferenceCheck::Check(engine::ContentStore& store, const Report& report) {
    // What scenes and templates name: each missing key once per file, with the first object naming it.
    std::map<std::pair<std::string, std::string>, std::pair<const Use*, int>> missing;
    for (const Use& use : uses_) {
        Name(use.key);
        if (!use.reportMissing || Resolves(store, use.key)) continue;
        auto& entry = missing[{use.file, Norm(use.key)}];
        if (!entry.first) entry.first = &use;
        ++entry.second;
    }
    for (const auto& [where, entry] : missing) {
        const Use& use = *entry.first;
        std::string by = "'" + use.path + "' (" + use.field + ")";
        if (entry.second > 1) by += " and " + std::to_string(entry.second - 1) + " more";
        report("ref", use.file, by + " names '" + use.key + "', which the content does not hold");
    }

    // What the code names.
    const auto require = [&](const std::string& key, std::initializer_list<std::string_view> exts,
                             const std::string& why) {
        Name(key);
        if (!store.FindFile(key, exts)) report("missing", key + "." + std::string(*exts.begin()), why);
    };
    for (const char* scene : keys::kScenes)
        require(scene, {"json"}, "the game loads this scene");
    for (const char* tpl : keys::kTemplates)
        require(tpl, {"json"}, "the code clones this template");
    for (const char* sprite : keys::kSprites)
        require(sprite, {"svg", "png"}, "the code draws this sprite");
    // Order files are the store's own, not keys: looked for beside the records.
    for (const char* folder : keys::kOrderedFolders) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(store.Root() / folder / "_order.json", ec))
            report("missing", std::string(folder) + "/_order.json",
                   "it fixes the order of the folder, which the seeded offers draw in");
    }
    // A scene or template may take a whole template in place of an object ("template": key); the
    // store reports one it cannot find, so these only count as named.
    for (const std::string& key : store.AllKeys("json")) {
        const std::string norm = Norm(key);
        if (!norm.starts_with("scenes/") && !norm.starts_with("prefab/")) continue;
        if (auto text = store.ReadText(key, {"json"})) {
            const engine::Json j = engine::Json::parse(*text, nullptr, false);
            engine::ForEachObject(j, [this](const engine::Json& node) {
                if (auto it = node.find("template"); it != node.end() && it->is_string())
                    Name(it->get<std::string>());
            });
        }
    }
    for (const char* folder : keys::kListedFolders)
        NameFolder(folder);
    for (const char* folder : kRecordFolders)
        NameFolder(folder);
    // The sound rules report missing sounds; these only count as named.
    for (const char* name : keys::kSounds) {
        Name(std::string(AudioManager::kClipFolder) + name);
        Name(std::string(AudioManager::kInterfaceClipFolder) + name);
    }
    for (const char* folder : keys::kSoundFolders)
        NameFolder(std::string(AudioManager::kClipFolder) + folder);
    const BgmManager music;
    Name(music.titleClip);
    Name(music.fightClip);
    // The breath check reports the families' own keys.
    for (const BreathFamily* family : BreathFamilies()) {
        Name(family->frameSprite);
        if (!family->fireSound.empty())
            NameFolder(std::string(AudioManager::kClipFolder) + family->fireSound);
        for (const BreathEntry& b : family->breaths)
            if (!b.bulletKey.empty()) Name(std::string(b.bulletKey));
    }
}

std::vector<std::string> ReferenceCheck::Unnamed(engine::ContentStore& store) const {
    std::set<std::string> out;
    for (const char* ext : kExtensions)
        for (const std::string& key : store.AllKeys(ext)) {
            const std::string norm = Norm(key);
            if (named_.count(norm)) continue;
            bool inFolder = false;
            for (const std::string& folder : namedFolders_)
                inFolder = inFolder ||
                           (norm.starts_with(folder) && norm.find('/', folder.size()) == std::string::npos);
            if (!inFolder) out.insert(key + "." + ext);
        }
    return {out.begin(), out.end()};
}

} // namespace game
