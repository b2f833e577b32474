#pragma once
// A designer-set call of a button or switch: a named operation (GAME_OPERATIONS) of a component on
// a target object, looked up when it fires. In JSON:
//   {"target": "Canvas/titlePanel", "component": "TitleCanvas", "operation": "StartButtonClick"}
// An empty component takes the first component of the target that has the operation.

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"

#include <string>

namespace engine::ui {

struct PersistentCall {
    Ref<GameObject> target;
    std::string component;
    std::string operation;

    void VisitFields(FieldVisitor& v);
    // Calls the operation; a missing target, component or operation is reported once and skipped.
    void Invoke();

private:
    bool reported_ = false;
};

} // namespace engine::ui
