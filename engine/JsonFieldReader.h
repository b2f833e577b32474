/*
 * Walks a class's fields and a JSON object side by side. Each visitor call looks its name up
 * through Take in the object on top of stack_, which also marks the key as used; a missing key
 * leaves the member as it was. Nested structs and list items push a level and pop it at their end,
 * where leftover keys are reported. The outermost object has no such end, so Finish must be called
 * for it once its fields are visited. Errors go to the store and reading carries on, so one pass
 * can report several.
 */
#pragma once
// The content loader's reader of designer fields: it fills a visited class from one JSON object,
// reports every field of the wrong shape or unknown name with its file and place, and hands
// references to a resolver. Used by the content store and the object builder only.

#include "engine/ContentStore.h"
#include "engine/FieldVisitor.h"
#include "engine/Json.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

namespace engine {

// Reads fields from a JSON object into a visited class, remembering references to resolve.
class JsonFieldReader final : public FieldVisitor {
public:
    using RefResolver = std::function<Object*(const Json& refJson, ComponentCast cast, std::string& error)>;

    // Only the address of `object` is kept, so the JSON must outlive the reader and stay unchanged
    // while it is read.
    JsonFieldReader(ContentStore& store, std::string where, const Json& object, RefResolver resolver)
        : store_(store), where_(std::move(where)), resolver_(std::move(resolver)) {
        stack_.push_back({&object, {}});
    }

    // Reports keys that no field took.
    void Finish(std::initializer_list<const char*> reserved) {
        // Checks just the top level, so call it when every nested struct has been closed.
        // `reserved` names keys that are legal here though no field takes them.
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
    void Field(const char* name, SpriteKey& v) override {
        if (auto* j = Take(name)) {
            // Borrows the string inside the JSON rather than making a temporary copy for the
            // assignment.
            if (j->is_string())
                v = j->get_ref<const std::string&>();
            else
                Bad(name, "a text");
        }
    }
    void Field(const char* name, Vector2& v) override {
        if (auto* j = Take(name)) {
            // Filled apart from `v`, so [1, "a"] doesn't leave half a vector behind.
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
            // An explicit null clears the reference without asking the resolver. On an error the
            // reference is still overwritten with whatever the resolver returned, unlike plain
            // fields, which keep their old value.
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
                // Null or unresolved items still take a slot, so positions in `refs` match those
                // in the JSON list.
                refs.emplace_back(o);
            }
        }
    }
    // EndStruct may follow only a true result: on false no level was pushed, and popping would
    // drop the enclosing object.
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
        // Runs before the pop, while the struct's own level is on top; nested objects have no
        // reserved keys.
        Finish({});
        stack_.pop_back();
    }
    size_t BeginList(const char* name, size_t currentSize) override {
        const Json* j = Take(name);
        // Pushes an entry even when the field is missing or no list, so EndList always has one to
        // pop. The null entry makes BeginListItem refuse each index, and the current size is
        // returned so the existing items stay as they are.
        listStack_.push_back(j && j->is_array() ? j : nullptr);
        if (j && !j->is_array()) Bad(name, "a list");
        return listStack_.back() ? listStack_.back()->size() : currentSize;
    }
    // `index` must be below the size BeginList returned, as it isn't checked against the JSON. As
    // with BeginStruct, EndListItem belongs only after true.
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
        // A key without a slash is looked up in the hinted folder: "wolf" with the hint "monsters"
        // becomes "monsters/wolf", while "bosses/wolf" is used as written. `rec` changes only if
        // the record loads and is of an accepted type.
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

    // Two numbers are enough: [3, 4] gives (3, 4, 0), replacing any earlier z. `v` is written only
    // once every part has converted.
    static bool ReadVector3(const Json& j, Vector3& v) {
        if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
        Vector3 r;
        if (!JsonToFloat(j[0], r.x) || !JsonToFloat(j[1], r.y) || (j.size() == 3 && !JsonToFloat(j[2], r.z)))
            return false;
        v = r;
        return true;
    }
    // Text goes to the hex parser; a list of three leaves alpha at 1, so [1, 0, 0] is opaque red.
    // Components are not clamped to 0 to 1.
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
    // One open object and the keys its fields have asked for, kept per level so that equal names
    // in nested objects don't hide each other's unknown keys.
    struct Level {
        const Json* json;
        std::set<std::string> used;
    };
    const Json* Take(const char* name) {
        Level& l = stack_.back();
        auto it = l.json->find(name);
        if (it == l.json->end()) return nullptr;
        // Marked before the value's shape is checked, so a field of the wrong type is reported
        // once and not again as unknown.
        l.used.insert(name);
        return &*it;
    }
    void Bad(const char* name, const char* expected) {
        store_.ReportError(where_ + ": field '" + name + "' should be " + expected);
    }
    // All or nothing: items are read into a separate vector and moved over only if each converts,
    // so [1, "x", 3] leaves `v` as it was and gives one error. An empty list is valid and empties
    // `v`.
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
    // The constructor's entry for the outermost object stays at the bottom; Take and Finish rely
    // on the stack never being empty.
    std::vector<Level> stack_;
    // One entry per open list, innermost last, so lists inside list items work; null marks a list
    // with nothing to read.
    std::vector<const Json*> listStack_;
};

} // namespace engine
