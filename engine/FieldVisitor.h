#pragma once
// Designer fields are declared once per class, in its VisitFields, and that one table serves
// loading from JSON, remapping references after a clone and listing fields for the content check.

#include "engine/Math.h"
#include "engine/Object.h"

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

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vector2& v) = 0;
    virtual void Field(const char* name, Vector3& v) = 0;
    virtual void Field(const char* name, Color& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    // A reference to a game object (cast == nullptr) or to a component found by cast.
    virtual void RefField(const char* name, RefBase& ref, ComponentCast cast) = 0;
    virtual void RefListField(const char* name, std::vector<RefBase>& refs, ComponentCast cast) = 0;
    // A nested plain struct or list of them (a wave table row, a branch of the tree).
    virtual bool BeginStruct(const char* name) = 0;
    virtual void EndStruct() = 0;
    virtual size_t BeginList(const char* name, size_t currentSize) = 0;
    virtual bool BeginListItem(size_t index) = 0;
    virtual void EndListItem() = 0;
    virtual void EndList() = 0;
    // A reference to a shared content record, by key.
    virtual void RecordField(const char* name, std::shared_ptr<const Record>& rec, const char* folderHint,
                             bool (*accepts)(const Record*)) = 0;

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
