#pragma once
// The base of every behaviour attached to a game object. Hooks run as follows:
//   Awake        inside the clone or scene load that creates an active object (or at its first
//                activation), before the creator's next line
//   OnEnable     on every activation, right after Awake the first time
//   Start        once, after the creating code has returned and before the first FixedUpdate or
//                Update of this component
//   FixedUpdate  every 0.02 s of scaled time
//   Update       once per frame; LateUpdate after every Update of the frame
//   OnDisable    on deactivation and before destruction; OnDestroy last of all

#include "engine/Coroutine.h"
#include "engine/FieldVisitor.h"
#include "engine/Object.h"

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class GameObject;
class World;

// Named operations of a class, so that an operation can be called later by name (Invoke).
struct NamedOperation {
    const char* name;
    std::function<void(Component*)> call;
};

// A small number per component class, the same for the whole run: the index of the class's list
// of enabled components in every world.
uint32_t NextComponentTypeIndex();
template <class T>
uint32_t ComponentTypeIndex() {
    static const uint32_t index = NextComponentTypeIndex();
    return index;
}

class Component;
inline constexpr uint8_t kFixedUpdateHook = 1, kUpdateHook = 2, kLateUpdateHook = 4;
// A hook that no class between Component and T overrides names Component's own member.
template <class T>
constexpr uint8_t HooksOf() {
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
        hooks |= kFixedUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) hooks |= kUpdateHook;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) hooks |= kLateUpdateHook;
    return hooks;
}

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // These come from GAME_COMPONENT in the class body.
    virtual const char* TypeName() const = 0;
    // A copy of this component with its designer fields; the world wires it into the clone.
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // Makes this component (of the same class as `from`) what CloneComponent of `from` would be, by
    // copy assignment, which keeps the capacity of its strings and lists: how a recycled clone is
    // reset from its template. A class whose copy constructor leaves fields out says the same in its
    // copy assignment.
    virtual void AssignFrom(const Component& from) = 0;
    virtual uint32_t TypeIndex() const = 0;
    // Which of FixedUpdate, Update and LateUpdate the class overrides (kFixedUpdateHook | ...): the
    // world calls each hook only on the components that have it.
    virtual uint8_t Hooks() const = 0;
    virtual void VisitFields(FieldVisitor&) {}
    virtual const std::vector<NamedOperation>* Operations() const { return nullptr; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    GameObject* gameObject() const { return gameObject_; }
    // Placement order in its world: later-made components have larger numbers.
    uint64_t CreationOrder() const { return placedOrder_; }
    // A Renderer: it adds items to the world draw list.
    bool DrawnInWorld() const { return drawnInWorld_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Timed sequences owned by this component; they end with it, or when its object goes inactive.
    CoroutineId StartCoroutine(Co co);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

    // Calls the named operation of this class after `delay` scaled seconds, unless destroyed first.
    void Invoke(std::string_view operation, float delay);
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;

protected:
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    // Like the copy: only the designer's flag; the world's bookkeeping stays this component's own.
    Component& operator=(const Component& other) {
        enabled_ = other.enabled_;
        return *this;
    }
    void MarkDrawnInWorld() { drawnInWorld_ = true; }

private:
    friend class World;
    friend class ObjectBuilder;
    friend class GameObject;
    // The flags first: they fill the room the base leaves after its own flag, so that the whole
    // header, read by every hook pass, takes one cache line and a class's fields start on the next.
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool drawnInWorld_ = false;
    GameObject* gameObject_ = nullptr;
    uint32_t coroutineEpoch_ = 0;
    uint32_t enabledSlot_ = 0; // place in the world's list of enabled components of its type
    // Places in the world's lists of placed components: every one, and those of each hook
    // (kNotListed where it is not listed).
    static constexpr uint32_t kNotListed = UINT32_MAX;
    uint32_t listSlots_[4] = {kNotListed, kNotListed, kNotListed, kNotListed};
    uint64_t placedOrder_ = 0; // order of placement in its world
};

// Kept so that older declarations (class X : public ComponentT<X, Base>) read as before; a class
// may as well derive from its base directly, GAME_COMPONENT does the rest.
template <class Derived, class Base = Component>
class ComponentT : public Base {};

using ComponentFactory = std::unique_ptr<Component> (*)();

// Component types by name, for templates and scenes.
class ComponentTypes {
public:
    static void Register(std::string_view typeName, ComponentFactory factory);
    static std::unique_ptr<Component> Create(std::string_view typeName);
    static std::vector<std::string> Names();
};

template <class T>
struct ComponentRegistration {
    ComponentRegistration() {
        ComponentTypes::Register(T::kTypeName,
                                 []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }
};

} // namespace engine

// In the class body: GAME_COMPONENT(Monster) gives the type name used in templates, the clone and
// the type's index; a component class is then any class derived from Component or from another
// component class (class WaterBreathOne : public BreathBase { GAME_COMPONENT(WaterBreathOne) ... }).
#define GAME_COMPONENT(T)                                                                                    \
    static constexpr const char* kTypeName = #T;                                                             \
    const char* TypeName() const override {                                                                  \
        return kTypeName;                                                                                    \
    }                                                                                                        \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                                   \
        return std::make_unique<T>(*this);                                                                   \
    }                                                                                                        \
    void AssignFrom(const ::engine::Component& from) override {                                              \
        *this = static_cast<const T&>(from);                                                                 \
    }                                                                                                        \
    uint32_t TypeIndex() const override {                                                                    \
        return ::engine::ComponentTypeIndex<T>();                                                            \
    }                                                                                                        \
    uint8_t Hooks() const override {                                                                         \
        return ::engine::HooksOf<T>();                                                                       \
    }
// In one .cpp of the component: GAME_REGISTER_COMPONENT(Monster)
#define GAME_REGISTER_COMPONENT(T)                                                                           \
    static const ::engine::ComponentRegistration<T> gameComponentRegistration_##T
// Named operations for Invoke: GAME_OPERATIONS(GAME_OP(GameManager, GameWinEvent), ...)
#define GAME_OP(T, fn)                                                                                       \
    ::engine::NamedOperation {                                                                               \
#fn, [](::engine::Component * c) { static_cast<T*>(c)->fn(); }                                       \
    }
#define GAME_OPERATIONS(...)                                                                                 \
    const std::vector<::engine::NamedOperation>* Operations() const override {                               \
        static const std::vector<::engine::NamedOperation> ops{__VA_ARGS__};                                 \
        return &ops;                                                                                         \
    }
