#include "engine/ContentStore.h"

#include "engine/Context.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::optional<std::string> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string FolderOf(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == std::string::npos ? std::string{} : key.substr(0, slash);
}

std::string NameOf(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}
} // namespace

ContentStore* ContentStore::Current() {
    return TheContext().content;
}
void ContentStore::SetCurrent(ContentStore* store) {
    TheContext().content = store;
}

fs::path ContentStore::FindRoot(const char* argv0) {
    if (const char* env = std::getenv("GAME_CONTENT_DIR"); env && *env) return fs::path(env);
    std::error_code ec;
    if (argv0 && *argv0) {
        fs::path exe = fs::weakly_canonical(fs::path(argv0), ec).parent_path();
        for (fs::path p :
             {exe / "content", exe.parent_path() / "content", exe.parent_path().parent_path() / "content"})
            if (fs::is_directory(p, ec)) return p;
    }
    return fs::path(GAME_SOURCE_DIR) / "content";
}

std::optional<std::string> ContentStore::NormaliseKey(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.find('\\') != std::string_view::npos ||
        key.find('\0') != std::string_view::npos)
        return std::nullopt;
    std::string out;
    size_t start = 0;
    while (start <= key.size()) {
        size_t slash = key.find('/', start);
        std::string_view part =
            key.substr(start, slash == std::string_view::npos ? key.size() - start : slash - start);
        if (part.empty() || part == "." || part == ".." || part.find(':') != std::string_view::npos)
            return std::nullopt;
        if (!out.empty()) out += '/';
        out += Lower(part);
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return out;
}

ContentStore::ContentStore(fs::path root) : root_(std::move(root)) {
    std::error_code ec;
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
        std::string key = relText.substr(0, relText.size() - rel.extension().string().size());
        auto norm = NormaliseKey(key);
        if (!norm) continue;
        if (NameOf(key).rfind('_', 0) == 0) continue; // _order.json and the like are not content
        index_.emplace(*norm, Entry{it->path(), key, ext});
        byFolder[Lower(FolderOf(key))].emplace_back(rel.filename().string(), key);
        folderDirs[Lower(FolderOf(key))] = it->path().parent_path();
    }
    for (auto& [folder, files] : byFolder) {
        std::sort(files.begin(), files.end());
        std::vector<std::string> keys;
        std::set<std::string> seen;
        // A folder may fix its order in _order.json: a list of names, the rest follow by file name.
        if (auto order = ReadFile(folderDirs[folder] / "_order.json")) {
            std::string error;
            if (auto j = ParseJson(*order, folder + "/_order.json", error); j && j->is_array()) {
                for (auto& n : *j)
                    if (n.is_string()) {
                        std::string k = folder.empty()
                                            ? n.get<std::string>()
                                            : FolderOf(files[0].second) + "/" + n.get<std::string>();
                        if (NormaliseKey(k) && index_.count(*NormaliseKey(k)) && seen.insert(Lower(k)).second)
                            keys.push_back(k);
                    }
            } else if (!error.empty()) {
                ReportError(error);
            }
        }
        for (auto& [file, key] : files)
            if (seen.insert(Lower(key)).second) keys.push_back(key);
        folders_[folder] = std::move(keys);
    }
}

ContentStore::~ContentStore() {
    if (TheContext().content == this) TheContext().content = nullptr;
}

void ContentStore::ReportError(std::string message) {
    LogError(message);
    errors_.push_back(std::move(message));
}

const ContentStore::Entry* ContentStore::FindEntry(std::string_view key,
                                                   std::initializer_list<std::string_view> extensions) const {
    auto norm = NormaliseKey(key);
    if (!norm) return nullptr;
    auto [lo, hi] = index_.equal_range(*norm);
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
    auto norm = NormaliseKey(folder);
    if (!norm) return {};
    auto it = folders_.find(*norm);
    return it == folders_.end() ? std::vector<std::string>{} : it->second;
}

std::vector<std::string> ContentStore::AllKeys(std::string_view extension) const {
    std::vector<std::string> out;
    for (auto& [norm, e] : index_)
        if (e.extension == extension) out.push_back(e.key);
    return out;
}

// Reads fields from a JSON object into a visited class, remembering references to resolve.
class JsonFieldReader final : public FieldVisitor {
public:
    using RefResolver = std::function<Object*(const Json& refJson, ComponentCast cast, std::string& error)>;

    JsonFieldReader(ContentStore& store, std::string where, const Json& object, RefResolver resolver)
        : store_(store), where_(std::move(where)), resolver_(std::move(resolver)) {
        stack_.push_back({&object, {}});
    }

    // Reports keys that no field took.
    void Finish(std::initializer_list<const char*> reserved) {
        const Json& obj = *stack_.back().json;
        for (auto& [k, v] : obj.items()) {
            bool known = stack_.back().used.count(k) > 0;
            for (const char* r : reserved)
                known = known || k == r;
            if (!known) store_.ReportError(where_ + ": unknown field '" + k + "'");
        }
    }

    void Field(const char* name, float& v) override {
        if (auto* j = Take(name); j && !JsonToFloat(*j, v)) Bad(name, "a number within the range of a float");
    }
    void Field(const char* name, int& v) override {
        if (auto* j = Take(name); j && !JsonToInt(*j, v))
            Bad(name, "a whole number within the range of an int");
    }
    void Field(const char* name, bool& v) override {
        if (auto* j = Take(name)) {
            if (j->is_boolean())
                v = j->get<bool>();
            else
                Bad(name, "true or false");
        }
    }
    void Field(const char* name, std::string& v) override {
        if (auto* j = Take(name)) {
            if (j->is_string())
                v = j->get<std::string>();
            else
                Bad(name, "a text");
        }
    }
    void Field(const char* name, Vector2& v) override {
        if (auto* j = Take(name)) {
            Vector2 r;
            if (j->is_array() && j->size() == 2 && JsonToFloat((*j)[0], r.x) && JsonToFloat((*j)[1], r.y))
                v = r;
            else
                Bad(name, "[x, y]");
        }
    }
    void Field(const char* name, Vector3& v) override {
        if (auto* j = Take(name)) {
            if (!ReadVector3(*j, v)) Bad(name, "[x, y] or [x, y, z]");
        }
    }
    void Field(const char* name, Color& v) override {
        if (auto* j = Take(name)) {
            if (!ReadColor(*j, v)) Bad(name, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
        }
    }
    void Field(const char* name, std::vector<std::string>& v) override {
        List(name, v, "texts", [](const Json& j, std::string& out) {
            if (!j.is_string()) return false;
            out = j.get<std::string>();
            return true;
        });
    }
    void Field(const char* name, std::vector<float>& v) override { List(name, v, "numbers", JsonToFloat); }
    void Field(const char* name, std::vector<int>& v) override { List(name, v, "whole numbers", JsonToInt); }

    void RefField(const char* name, RefBase& ref, ComponentCast cast) override {
        if (auto* j = Take(name)) {
            std::string error;
            Object* o = j->is_null() ? nullptr : resolver_(*j, cast, error);
            if (!error.empty()) store_.ReportError(where_ + ": field '" + name + "': " + error);
            ref = RefBase(o);
        }
    }
    void RefListField(const char* name, std::vector<RefBase>& refs, ComponentCast cast) override {
        if (auto* j = Take(name)) {
            if (!j->is_array()) return Bad(name, "a list of references");
            refs.clear();
            for (auto& item : *j) {
                std::string error;
                Object* o = item.is_null() ? nullptr : resolver_(item, cast, error);
                if (!error.empty()) store_.ReportError(where_ + ": field '" + name + "': " + error);
                refs.emplace_back(o);
            }
        }
    }
    bool BeginStruct(const char* name) override {
        const Json* j = Take(name);
        if (!j) return false;
        if (!j->is_object()) {
            Bad(name, "an object");
            return false;
        }
        stack_.push_back({j, {}});
        return true;
    }
    void EndStruct() override {
        Finish({});
        stack_.pop_back();
    }
    size_t BeginList(const char* name, size_t currentSize) override {
        const Json* j = Take(name);
        listStack_.push_back(j && j->is_array() ? j : nullptr);
        if (j && !j->is_array()) Bad(name, "a list");
        return listStack_.back() ? listStack_.back()->size() : currentSize;
    }
    bool BeginListItem(size_t index) override {
        const Json* list = listStack_.back();
        if (!list) return false;
        const Json& item = (*list)[index];
        if (!item.is_object()) {
            store_.ReportError(where_ + ": list item " + std::to_string(index) + " should be an object");
            return false;
        }
        stack_.push_back({&item, {}});
        return true;
    }
    void EndListItem() override { EndStruct(); }
    void EndList() override { listStack_.pop_back(); }

    void RecordField(const char* name, std::shared_ptr<const Record>& rec, const char* folderHint,
                     bool (*accepts)(const Record*)) override {
        const Json* j = Take(name);
        if (!j) return;
        if (j->is_null()) {
            rec.reset();
            return;
        }
        if (!j->is_string()) return Bad(name, "the key of a record");
        std::string key = j->get<std::string>();
        if (key.find('/') == std::string::npos && folderHint && *folderHint)
            key = std::string(folderHint) + "/" + key;
        auto r = store_.LoadRecord(key);
        if (!r)
            store_.ReportError(where_ + ": field '" + name + "': no record '" + key + "'");
        else if (!accepts(r.get()))
            store_.ReportError(where_ + ": field '" + name + "': record '" + key + "' is of the wrong type");
        else
            rec = r;
    }

    static bool ReadVector3(const Json& j, Vector3& v) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
        Vector3 r;
        if (!JsonToFloat(j[0], r.x) || !JsonToFloat(j[1], r.y) || (j.size() == 3 && !JsonToFloat(j[2], r.z)))
            return false;
        v = r;
        return true;
    }
    static bool ReadColor(const Json& j, Color& v) {
        if (j.is_string()) return Color::FromHex(j.get<std::string>().c_str(), v);
        if (!j.is_array() || j.size() < 3 || j.size() > 4) return false;
        Color r;
        if (!JsonToFloat(j[0], r.r) || !JsonToFloat(j[1], r.g) || !JsonToFloat(j[2], r.b) ||
            (j.size() == 4 && !JsonToFloat(j[3], r.a)))
            return false;
        v = r;
        return true;
    }

private:
    struct Level {
        const Json* json;
        std::set<std::string> used;
    };
    const Json* Take(const char* name) {
        Level& l = stack_.back();
        auto it = l.json->find(name);
        if (it == l.json->end()) return nullptr;
        l.used.insert(name);
        return &*it;
    }
    void Bad(const char* name, const char* expected) {
        store_.ReportError(where_ + ": field '" + name + "' should be " + expected);
    }
    template <class T, class Read>
    void List(const char* name, std::vector<T>& v, const char* what, Read read) {
        const Json* j = Take(name);
        if (!j) return;
        std::vector<T> items(j->is_array() ? j->size() : 0);
        bool ok = j->is_array();
        for (size_t i = 0; ok && i < items.size(); ++i)
            ok = read((*j)[i], items[i]);
        if (ok)
            v = std::move(items);
        else
            store_.ReportError(where_ + ": field '" + name + "' should be a list of " + what);
    }

    ContentStore& store_;
    std::string where_;
    RefResolver resolver_;
    std::vector<Level> stack_;
    std::vector<const Json*> listStack_;
};

std::shared_ptr<const Record> ContentStore::LoadRecord(std::string_view key) {
    auto norm = NormaliseKey(key);
    if (!norm) return nullptr;
    if (auto it = records_.find(*norm); it != records_.end()) return it->second;
    const Entry* e = FindEntry(key, {"json"});
    if (!e) return nullptr;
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

// Builds object trees from JSON: first every object and component, then the fields, so that a
// reference can point anywhere in the tree (or the scene) whatever the order of the file.
class ObjectBuilder {
public:
    ObjectBuilder(ContentStore& store, World& world, std::string source, bool asTemplate)
        : store_(store), world_(world), source_(std::move(source)), asTemplate_(asTemplate) {}

    GameObject* Build(const Json& j, GameObject* parent, const std::string& path,
                      const std::string& defaultName = "") {
        if (!j.is_object()) {
            store_.ReportError(source_ + ": " + (path.empty() ? "the object" : "'" + path + "'") +
                               " should be a JSON object");
            return nullptr;
        }
        if (j.contains("template") && !asTemplate_) return PlaceTemplate(j, parent, path);
        std::string name = JsonTextOr(j, "name");
        if (auto n = j.find("name"); n != j.end() && !n->is_string())
            store_.ReportError(source_ + ": " + (path.empty() ? "an object" : "'" + path + "'") +
                               ": \"name\" should be a text");
        if (name.empty()) name = path.empty() ? defaultName : NameOf(path);
        if (name.empty()) name = "GameObject";
        GameObject* go = asTemplate_ ? world_.CreateTemplateObject(name, parent)
                                     : world_.CreateDormantObject(name, parent);
        ReadTransform(j, go, path);
        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array())
                store_.ReportError(source_ + ": 'components' of '" + name + "' should be a list");
            else
                for (auto& cj : *it) {
                    if (!cj.is_object()) {
                        store_.ReportError(source_ + ": object '" + name +
                                           "': a component should be a JSON object");
                        continue;
                    }
                    std::string type = JsonTextOr(cj, "type");
                    if (auto t = cj.find("type"); t == cj.end() || !t->is_string()) {
                        store_.ReportError(source_ + ": object '" + name +
                                           "': a component's \"type\" should be the name of its type");
                        continue;
                    }
                    std::unique_ptr<Component> c = ComponentTypes::Create(type);
                    if (!c) {
                        store_.ReportError(source_ + ": object '" + name + "': unknown component type '" +
                                           type + "'");
                        continue;
                    }
                    Component* raw = c.get();
                    AttachComponent(go, std::move(c));
                    pending_.push_back({raw, &cj, name});
                }
        }
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array())
                store_.ReportError(source_ + ": 'children' of '" + name + "' should be a list");
            else
                for (auto& child : *it)
                    Build(child, go,
                          path.empty() ? JsonTextOr(child, "name") : path + "/" + JsonTextOr(child, "name"));
        }
        for (auto& [k, v] : j.items())
            if (k != "name" && k != "active" && k != "tag" && k != "position" && k != "rotation" &&
                k != "scale" && k != "components" && k != "children")
                store_.ReportError(source_ + ": object '" + name + "': unknown key '" + k + "'");
        return go;
    }

    // Fills every component's fields, resolving references against `scope` (a tree root, or the
    // scene's roots when scope is empty).
    void FillFields(std::vector<GameObject*> scope) {
        scope_ = std::move(scope);
        for (auto& p : pending_) {
            std::string where =
                source_ + ": object '" + p.objectName + "': component " + p.component->TypeName();
            JsonFieldReader reader(store_, where, *p.json,
                                   [this](const Json& refJson, ComponentCast cast, std::string& error) {
                                       return Resolve(refJson, cast, error);
                                   });
            p.component->VisitFields(reader);
            reader.Finish({"type", "enabled"});
            if (auto e = p.json->find("enabled"); e != p.json->end() && e->is_boolean())
                SetInitialEnabled(p.component, e->get<bool>());
        }
        pending_.clear();
    }

private:
    struct Pending {
        Component* component;
        const Json* json;
        std::string objectName;
    };

    void AttachComponent(GameObject* go, std::unique_ptr<Component> c);
    static void SetInitialEnabled(Component* c, bool enabled);

    void ReadTransform(const Json& j, GameObject* go, const std::string& path) {
        Vector3 v;
        if (auto it = j.find("position"); it != j.end()) {
            if (JsonFieldReader::ReadVector3(*it, v))
                go->localPosition = v;
            else
                store_.ReportError(source_ + ": '" + path + "': position should be [x, y] or [x, y, z]");
        }
        if (auto it = j.find("rotation"); it != j.end() && !JsonToFloat(*it, go->localRotation))
            store_.ReportError(source_ + ": '" + path + "': rotation should be a number of degrees");
        if (auto it = j.find("scale"); it != j.end()) {
            float uniform = 0;
            if (JsonToFloat(*it, uniform))
                go->localScale = Vector3(uniform, uniform, 1);
            else if (JsonFieldReader::ReadVector3(*it, v))
                go->localScale = {v.x, v.y, it->size() == 3 ? v.z : 1.0f};
            else
                store_.ReportError(source_ + ": '" + path + "': scale should be a number or [x, y]");
        }
        if (auto it = j.find("tag"); it != j.end() && it->is_string()) go->tag = it->get<std::string>();
        if (auto it = j.find("active"); it != j.end() && it->is_boolean()) SetActiveSelf(go, it->get<bool>());
    }
    static void SetActiveSelf(GameObject* go, bool active);

    GameObject* PlaceTemplate(const Json& j, GameObject* parent, const std::string& path) {
        std::string key = j["template"].is_string() ? j["template"].get<std::string>() : std::string{};
        GameObject* tpl = store_.LoadTemplate(key);
        if (!tpl) {
            store_.ReportError(source_ + ": no template '" + key + "'");
            return nullptr;
        }
        GameObject* go = world_.InstantiateDormant(tpl, parent);
        if (auto n = j.find("name"); n != j.end() && n->is_string()) go->name = n->get<std::string>();
        ReadTransform(j, go, path);
        for (auto& [k, v] : j.items())
            if (k != "template" && k != "name" && k != "active" && k != "tag" && k != "position" &&
                k != "rotation" && k != "scale")
                store_.ReportError(source_ + ": placed template '" + key + "': unknown key '" + k + "'");
        return go;
    }

    Object* Resolve(const Json& refJson, ComponentCast cast, std::string& error) {
        GameObject* target = nullptr;
        if (refJson.is_object() && refJson.contains("template")) {
            std::string key = refJson["template"].is_string() ? refJson["template"].get<std::string>() : "";
            target = store_.LoadTemplate(key);
            if (!target) {
                error = "no template '" + key + "'";
                return nullptr;
            }
        } else if (refJson.is_string()) {
            std::string path = refJson.get<std::string>();
            target = FindPath(path);
            if (!target) {
                error = "no object '" + path + "' here";
                return nullptr;
            }
        } else {
            error = "a reference is a path of names or {\"template\": key}";
            return nullptr;
        }
        if (!cast) return target;
        Object* c = cast(target);
        if (!c) error = "'" + target->name + "' has no component of the field's type";
        return c;
    }

    GameObject* FindPath(const std::string& path) {
        if (scope_.size() == 1 && asTemplate_) {
            return path.empty() || path == "." ? scope_[0] : scope_[0]->Find(path);
        }
        // In a scene the first name is a root object's.
        std::string_view p = path;
        size_t slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (GameObject* root : scope_)
            if (root->name == first) {
                if (slash == std::string_view::npos) return root;
                if (auto* f = root->Find(p.substr(slash + 1))) return f;
            }
        return nullptr;
    }

    ContentStore& store_;
    World& world_;
    std::string source_;
    bool asTemplate_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> scope_;
};

void ObjectBuilder::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = go;
    go->components_.push_back(std::move(c));
    if (asTemplate_)
        world_.RegisterTemplateComponent(raw);
    else
        world_.RegisterDormantComponent(raw);
}

void ObjectBuilder::SetInitialEnabled(Component* c, bool enabled) {
    c->enabled_ = enabled;
}
void ObjectBuilder::SetActiveSelf(GameObject* go, bool active) {
    go->activeSelf_ = active;
}

GameObject* ContentStore::LoadTemplate(std::string_view key) {
    World* world = World::CurrentOrNull();
    auto norm = NormaliseKey(key);
    if (!world || !norm) return nullptr;
    if (world->Serial() != templateWorld_) {
        // Templates live in a world; a new world needs its own.
        templates_.clear();
        templateWorld_ = world->Serial();
    }
    if (auto it = templates_.find(*norm); it != templates_.end()) {
        if (it->second.IsNull()) return nullptr; // known to be missing or unreadable
        if (auto* go = static_cast<GameObject*>(world->Resolve(it->second))) return go;
    }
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
    if (!j->is_object() || !(*j)["objects"].is_array()) {
        ReportError(source + ": a scene is {\"objects\": [...]}");
        return false;
    }
    ObjectBuilder builder(*this, world, source, false);
    std::vector<GameObject*> roots;
    for (auto& oj : (*j)["objects"])
        if (GameObject* go = builder.Build(oj, nullptr, JsonTextOr(oj, "name"))) roots.push_back(go);
    builder.FillFields(roots);
    if (wake) {
        world.WakeDormant(roots);
    } else {
        if (inspect) inspect(roots);
        for (GameObject* root : roots)
            world.Destroy(root); // never woken, so no hook runs
    }
    return true;
}

} // namespace engine
