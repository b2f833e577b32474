#pragma once
// Identity and weak references. Every game object and component has a generation-checked id; a
// Ref<T> holds only the id, so it reads as null as soon as its target is destroyed, and no raw
// pointer has to outlive the call that fetched it.

#include "engine/Context.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0; // 0 is never used: a default id is the null id
    uint32_t generation = 0;

    constexpr bool IsNull() const { return index == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object() = default;
    virtual ~Object() = default;

    ObjectId Id() const { return id_; }
    // True until Destroy marks the object; a destroyed object's memory lives until the frame ends.
    bool IsAlive() const { return alive_; }

protected:
    // Copies carry no identity: the world gives the copy its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }

private:
    friend class World;
    ObjectId id_;
    bool alive_ = true;
};

// A world's ids by index: the object an index holds now, and the generation its id carries. Slot 0
// (the null id) never holds an object.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct ObjectTable {
    std::vector<ObjectSlot> slots;
};

// Looks an id up in the current world: the object, or nullptr once it has been destroyed. Inline:
// every handle's Get() comes here, several times per monster per step.
inline Object* ResolveObject(ObjectId id) {
    const ObjectTable* table = TheContext().objects;
    if (!table || id.index >= table->slots.size()) return nullptr;
    const ObjectSlot& s = table->slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

class RefBase {
public:
    constexpr RefBase() = default;
    explicit RefBase(const Object* o) : id_(o ? o->Id() : ObjectId{}) {}

    ObjectId Id() const { return id_; }
    Object* GetObject() const { return id_.IsNull() ? nullptr : ResolveObject(id_); }
    void SetId(ObjectId id) { id_ = id; }
    void Reset() { id_ = {}; }

protected:
    ObjectId id_;
};

template <class T>
class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(const T* o) : RefBase(o) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) { id_ = other.Id(); }

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
};

} // namespace engine
