/*
 * Hands a component's enabling, coroutines and delayed operations on to the current world. It also
 * holds two tables from type name to factory, one for components and one for records. Static
 * registrations fill the tables, and a later Create by name answers null for a name that nobody
 * registered.
 */
#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Record.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <algorithm>
#include <map>
#include <string>

namespace engine {

// Numbers follow the order in which classes first ask, from 0, so they can differ between runs and
// must not be saved.
uint32_t NextComponentTypeIndex() {
    static uint32_t next = 0;
    return next++;
}

void Component::SetEnabled(bool enabled) {
    // Setting the same value again stops here, so the world hears only of real changes, and hears
    // of them with the flag already updated.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    detail::WorldInternal::OnEnabledChanged(World::Current(), this);
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && gameObject_ && gameObject_->ActiveInHierarchy();
}

CoroutineId Component::StartCoroutine(Co co) {
    // Like an inactive object, a sleeping one cannot run sequences.
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) return {};
    return detail::WorldInternal::StartCoroutine(World::Current(), this, std::move(co));
}

void Component::StopCoroutine(CoroutineId id) {
    detail::WorldInternal::StopCoroutine(World::Current(), id);
}
void Component::StopAllCoroutines() {
    ++coroutineEpoch_;
}

void Component::Invoke(std::string_view operation, float delay) {
    const std::vector<NamedOperation>* ops = Operations();
    // The first operation with a matching name wins; a class without operations ends at the
    // assertion below, just like an unknown name.
    if (ops)
        for (const NamedOperation& op : *ops)
            if (operation == op.name) {
                detail::WorldInternal::InvokeLater(World::Current(), this, op.call, delay);
                return;
            }
    GAME_ASSERT(false, (std::string(TypeName()) + " has no operation " + std::string(operation)).c_str());
}

void Component::CancelInvoke() {
    detail::WorldInternal::CancelInvokes(World::Current(), this);
}

namespace {
std::map<std::string, ComponentFactory, std::less<>>& ComponentTable() {
    // Built on first use, because registrations run from static constructors in other source
    // files, whose order the language leaves open.
    static std::map<std::string, ComponentFactory, std::less<>> table;
    return table;
}
std::map<std::string, RecordFactory, std::less<>>& RecordTable() {
    static std::map<std::string, RecordFactory, std::less<>> table;
    return table;
}
} // namespace

void ComponentTypes::Register(std::string_view typeName, ComponentFactory factory) {
    // A second registration under the same name replaces the first.
    ComponentTable()[std::string(typeName)] = factory;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view typeName) {
    auto& t = ComponentTable();
    auto it = t.find(typeName);
    return it == t.end() ? nullptr : it->second();
}

std::vector<std::string> ComponentTypes::Names() {
    std::vector<std::string> out;
    for (auto& [name, f] : ComponentTable())
        out.push_back(name);
    return out;
}

void RecordTypes::Register(std::string_view typeName, RecordFactory factory) {
    RecordTable()[std::string(typeName)] = std::move(factory);
}

std::unique_ptr<Record> RecordTypes::Create(std::string_view typeName) {
    auto& t = RecordTable();
    auto it = t.find(typeName);
    return it == t.end() ? nullptr : it->second();
}

} // namespace engine
