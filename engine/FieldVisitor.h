#pragma once
// Designer fields are declared once per class, in its VisitFields, and that one table serves
// loading from JSON, remapping references after a clone and listing fields for the content check.
//
// A reference left out of the table is copied as it is on clone, not remapped: the copy keeps
// pointing at the original's target. That is right for references outside the cloned tree (a
// template, a manager, a target monster) and for those a hook sets again (GetComponent in Awake);
// a reference into the object's own tree that no hook sets again must be in the table.

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteKey.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Component;
class Record;

// How a reference field finds its target among an object's components.
using ComponentCast = Object* (*)(GameObject*);

template <class T>
Object* CastComponentOf(GameObject* go);

// Every kind of field has a no-op default (structs and lists are entered), so a visitor that
// cares about two kinds overrides two.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char*, float&) {}
    virtual void Field(const char*, int&) {}
    virtual void Field(const char*, bool&) {}
    virtual void Field(const char*, std::string&) {}
    virtual void Field(const char*, SpriteKey&) {} // a sprite's content key, numbered when set
    virtual void Field(const char*, Vector2&) {}
    virtual void Field(const char*, Vector3&) {}
    virtual void Field(const char*, Color&) {}
    virtual void Field(const char*, std::vector<std::string>&) {}
    virtual void Field(const char*, std::vector<float>&) {}
    virtual void Field(const char*, std::vector<int>&) {}
    // A reference to a game object (cast == nullptr) or to a component found by cast.
    virtual void RefField(const char*, RefBase&, ComponentCast) {}
    virtual void RefListField(const char*, std::vector<RefBase>&, ComponentCast) {}
    // A nested plain struct or list of them (a wave table row, a branch of the tree).
    virtual bool BeginStruct(const char*) { return true; }
    virtual void EndStruct() {}
    virtual size_t BeginList(const char*, size_t currentSize) { return currentSize; }
    virtual bool BeginListItem(size_t) { return true; }
    virtual void EndListItem() {}
    virtual void EndList() {}
    // A reference to a shared content record, by key.
    virtual void RecordField(const char*, std::shared_ptr<const Record>&, const char*,
                             bool (*)(const Record*)) {}

    template <class E>
    requires std::is_enum_v<E>
    void Field(const char* name, E& e) {
        int v = static_cast<int>(e);
        Field(name, v);
        e = static_cast<E>(v);
    }

    template <class T>
    void Field(const char* name, Ref<T>& ref) {
        RefField(name, ref, CastFor<T>());
    }

    template <class T>
    void Field(const char* name, std::vector<Ref<T>>& refs) {
        std::vector<RefBase> tmp(refs.begin(), refs.end());
        RefListField(name, tmp, CastFor<T>());
        refs.clear();
        for (auto& r : tmp) {
            Ref<T> t;
            t.SetId(r.Id());
            refs.push_back(t);
        }
    }

    // A nested struct with its own VisitFields.
    template <class S>
    requires requires(S s, FieldVisitor& v) { s.VisitFields(v); }
    void Field(const char* name, S& s) {
        if (BeginStruct(name)) {
            s.VisitFields(*this);
            EndStruct();
        }
    }

    template <class S>
    requires requires(S s, FieldVisitor& v) { s.VisitFields(v); }
    void Field(const char* name, std::vector<S>& list) {
        size_t n = BeginList(name, list.size());
        list.resize(n);
        for (size_t i = 0; i < n; ++i)
            if (BeginListItem(i)) {
                list[i].VisitFields(*this);
                EndListItem();
            }
        EndList();
    }

    template <class R>
    requires std::is_base_of_v<Record, R>
    void Field(const char* name, std::shared_ptr<const R>& rec) {
        std::shared_ptr<const Record> base = rec;
        RecordField(name, base, R::kFolder,
                    [](const Record* r) { return dynamic_cast<const R*>(r) != nullptr; });
        rec = std::dynamic_pointer_cast<const R>(base);
    }

private:
    template <class T>
    static ComponentCast CastFor() {
        if constexpr (std::is_same_v<T, GameObject>)
            return nullptr;
        else
            return &CastComponentOf<T>;
    }
};

} // namespace engine
