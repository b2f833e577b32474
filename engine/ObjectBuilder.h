/*
 * Turns parsed JSON into engine objects in two passes that share a queue. Build walks the JSON
 * recursively, creates the objects, attaches their components and queues each attached component
 * with a pointer to its JSON; FillFields then works through the queue and empties it. FillFields
 * therefore has to run after Build, while that JSON is still in place. The asTemplate flag chooses
 * between template and dormant registration and also changes how reference paths are read. A piece
 * reported to the store as faulty is skipped or defaulted, and the rest is still built.
 */
#pragma once
// The content loader's builder of object trees (templates and scenes) from JSON. Used by the
// content store only.

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/JsonFieldReader.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The last part of a key or path ("Prefab/UI/panel" -> "panel").
inline std::string NameOf(const std::string& key) {
    auto slash = key.rfind('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// Builds object trees from JSON: first every object and component, then the fields, so that a
// reference can point anywhere in the tree (or the scene) whatever the order of the file.
class ObjectBuilder {
public:
    ObjectBuilder(ContentStore& store, World& world, std::string source, bool asTemplate)
        : store_(store), world_(world), source_(std::move(source)), asTemplate_(asTemplate) {}

    // Returns null when j is not an object or names a template that cannot be loaded. The path
    // serves messages and naming; a root built with an empty path stays out of its descendants'
    // paths, so a label inside its icon is "icon/label".
    GameObject* Build(const Json& j, GameObject* parent, const std::string& path,
                      const std::string& defaultName = "") {
        if (!j.is_object()) {
            store_.ReportError(source_ + ": " + (path.empty() ? "the object" : "'" + path + "'") +
                               " should be a JSON object");
            return nullptr;
        }
        // Placing applies to scenes only. Inside a template the "template" key falls through to
        // the key check at the end and is reported as unknown.
        if (j.contains("template") && !asTemplate_) return PlaceTemplate(j, parent, path);
        std::string name = JsonTextOr(j, "name");
        if (auto n = j.find("name"); n != j.end() && !n->is_string())
            store_.ReportError(source_ + ": " + (path.empty() ? "an object" : "'" + path + "'") +
                               ": \"name\" should be a text");
        // The fallbacks run in order: own name, last part of the path (or defaultName when there
        // is no path), then "GameObject". An unnamed child of "icon" has the path "icon/", whose
        // last part is empty, so it ends as "GameObject".
        if (name.empty()) name = path.empty() ? defaultName : NameOf(path);
        if (name.empty()) name = "GameObject";
        GameObject* go = asTemplate_ ? detail::WorldInternal::CreateTemplateObject(world_, name, parent)
                                     : detail::WorldInternal::CreateDormantObject(world_, name, parent);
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
                    // The pointer is taken before the move empties c; it stays valid because only
                    // ownership passes to the object.
                    Component* raw = c.get();
                    AttachComponent(go, std::move(c));
                    // Keeps the address of the JSON element, not a copy, so the document must not
                    // be moved or changed before FillFields.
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
        // Catches misspelt keys. A new key read by Build or ReadTransform has to be added to this
        // list, and to the one in PlaceTemplate if placed templates accept it.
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
            // The reader gets reference lookup as a callback, which searches the scope_ set above;
            // that is why the scope is stored before the loop.
            JsonFieldReader reader(store_, where, *p.json,
                                   [this](const Json& refJson, ComponentCast cast, std::string& error) {
                                       return Resolve(refJson, cast, error);
                                   });
            p.component->VisitFields(reader);
            // These two keys are handled by the builder and not by VisitFields, so they are named
            // to the reader separately.
            reader.Finish({"type", "enabled"});
            // A missing or non-boolean "enabled" leaves the component's own setting as it was.
            if (auto e = p.json->find("enabled"); e != p.json->end() && e->is_boolean())
                SetInitialEnabled(p.component, e->get<bool>());
        }
        // Drops the borrowed pointers, so a later call does not fill the same components twice.
        pending_.clear();
    }

private:
    // One component waiting for its fields. Both pointers are borrowed: the game object owns the
    // component, and Build's caller supplies the JSON.
    struct Pending {
        Component* component;
        const Json* json;
        std::string objectName;
    };

    void AttachComponent(GameObject* go, std::unique_ptr<Component> c);
    static void SetInitialEnabled(Component* c, bool enabled);

    // Touches only what the JSON mentions. PlaceTemplate relies on this: a key left out keeps the
    // value copied from the template.
    void ReadTransform(const Json& j, GameObject* go, const std::string& path) {
        Vector3 v;
        if (auto it = j.find("position"); it != j.end()) {
            if (JsonFieldReader::ReadVector3(*it, v))
                go->SetLocalPosition(v);
            else
                store_.ReportError(source_ + ": '" + path + "': position should be [x, y] or [x, y, z]");
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            // Starts from the present angle, since the setter below runs even when the read fails.
            float degrees = go->LocalRotation();
            const bool read = JsonToFloat(*it, degrees);
            go->SetLocalRotation(degrees);
            if (!read)
                store_.ReportError(source_ + ": '" + path + "': rotation should be a number of degrees");
        }
        if (auto it = j.find("scale"); it != j.end()) {
            float uniform = 0;
            // A single number scales x and y and sets z to 1: 2 gives (2, 2, 1). The list [2, 3]
            // gives (2, 3, 1), and [2, 3, 4] keeps its own z.
            if (JsonToFloat(*it, uniform))
                go->SetLocalScale(Vector3(uniform, uniform, 1));
            else if (JsonFieldReader::ReadVector3(*it, v))
                go->SetLocalScale({v.x, v.y, it->size() == 3 ? v.z : 1.0f});
            else
                store_.ReportError(source_ + ": '" + path + "': scale should be a number or [x, y]");
        }
        if (auto it = j.find("tag"); it != j.end() && it->is_string()) go->tag = it->get<std::string>();
        if (auto it = j.find("active"); it != j.end() && it->is_boolean()) SetActiveSelf(go, it->get<bool>());
    }
    static void SetActiveSelf(GameObject* go, bool active);

    // Copies a loaded template into the world and then applies the name and transform overrides.
    // Nothing is queued for the copy, so FillFields leaves its components alone; "components" and
    // "children" are reported as unknown keys here.
    GameObject* PlaceTemplate(const Json& j, GameObject* parent, const std::string& path) {
        std::string key = j["template"].is_string() ? j["template"].get<std::string>() : std::string{};
        GameObject* tpl = store_.LoadTemplate(key);
        if (!tpl) {
            store_.ReportError(source_ + ": no template '" + key + "'");
            return nullptr;
        }
        GameObject* go = detail::WorldInternal::InstantiateDormant(world_, tpl, parent);
        if (auto n = j.find("name"); n != j.end() && n->is_string()) go->name = n->get<std::string>();
        ReadTransform(j, go, path);
        for (auto& [k, v] : j.items())
            if (k != "template" && k != "name" && k != "active" && k != "tag" && k != "position" &&
                k != "rotation" && k != "scale")
                store_.ReportError(source_ + ": placed template '" + key + "': unknown key '" + k + "'");
        return go;
    }

    // Turns a reference into its target, or returns null with error set. A template reference
    // yields the loaded template itself, not a placed copy. Without a cast the object is the
    // answer; with one, the cast has to find a matching component on it.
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
        // Within a template, paths start below the root, so the root's own name is not part of
        // them; an empty path or "." means the root.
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
                // For "hud/panel/icon" the root is "hud" and Find gets "panel/icon". If that fails
                // the loop goes on, because another root may carry the same name.
                if (auto* f = root->Find(p.substr(slash + 1))) return f;
            }
        return nullptr;
    }

    // Both references are borrowed, so the store and the world must outlive the builder.
    ContentStore& store_;
    World& world_;
    std::string source_;
    bool asTemplate_;
    std::vector<Pending> pending_;
    std::vector<GameObject*> scope_;
};

} // namespace engine
