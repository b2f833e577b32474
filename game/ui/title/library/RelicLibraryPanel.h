#pragma once
// The library's relic tab: every relic record in store order, built when the tab first shows.

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <vector>

namespace game {

class RelicDisplayContainer;

class RelicLibraryPanel : public engine::Component {
public:
    GAME_COMPONENT(RelicLibraryPanel)

    engine::Ref<RelicDisplayContainer> containerPrefab; // kept inactive
    engine::Ref<engine::GameObject> containerParent;    // where the cells go; absent: beside the template
    std::vector<engine::Ref<RelicDisplayContainer>> containerList;

    void SpawnContainers();
    void ShowPanel() { SpawnContainers(); }

    void Start() override;
    // The cells show their texts again, in the language now chosen (what was picked cannot change
    // between runs).
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
