/*
 * Holds the builder's writes to the underscore members of objects and components.
 */
#include "engine/ObjectBuilder.h"

namespace engine {

void ObjectBuilder::AttachComponent(GameObject* go, std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // Owner and list entry are set before registration, so the world receives a component already
    // attached.
    raw->gameObject_ = go;
    go->components_.push_back(std::move(c));
    if (asTemplate_)
        detail::WorldInternal::RegisterTemplateComponent(world_, raw);
    else
        detail::WorldInternal::RegisterDormantComponent(world_, raw);
}

void ObjectBuilder::SetInitialEnabled(Component* c, bool enabled) {
    c->enabled_ = enabled;
}
void ObjectBuilder::SetActiveSelf(GameObject* go, bool active) {
    go->activeSelf_ = active;
}

} // namespace engine
