/*
 * Looks up the target, the component and the operation by name afresh on each call, and runs the
 * first match among the live components.
 */
#include "engine/ui/PersistentCall.h"

#include "engine/Log.h"

#include <cstring>

namespace engine::ui {

void PersistentCall::VisitFields(FieldVisitor& v) {
    v.Field("target", target);
    v.Field("component", component);
    v.Field("operation", operation);
}

void PersistentCall::Invoke() {
    auto fail = [this](const std::string& why) {
        if (!reported_) LogError("UI call '" + component + "." + operation + "': " + why + "; ignored");
        // Not reset here, so after one logged failure a later one stays silent even if its reason
        // differs.
        reported_ = true;
    };
    GameObject* go = target.Get();
    if (!go) return fail("the target object is missing");
    bool componentFound = false;
    for (size_t i = 0; i < go->Components().size(); ++i) {
        Component* c = go->Components()[i].get();
        if (!c->IsAlive() || (!component.empty() && component != c->TypeName())) continue;
        // Chooses between the two messages below; the search goes on, since another component of
        // the same type may have the operation.
        componentFound = true;
        if (const auto* ops = c->Operations())
            for (const NamedOperation& op : *ops)
                if (operation == op.name) {
                    op.call(c); // may destroy the caller's panel: nothing of this call is used after
                    return;
                }
    }
    fail(componentFound || component.empty() ? "no such operation on '" + go->name + "'"
                                             : "'" + go->name + "' has no component " + component);
}

} // namespace engine::ui
