#pragma once
// The battle screen's list of what the run holds: every relic and element with its count, then
// every overall upgrade, rebuilt from the registers whenever one changes. A fixed part of the
// "game" scene, not a pop-up.

#include "engine/Component.h"

#include <vector>

namespace game {

class RelicDisplayContainer;

class RelicDisplayPanel : public engine::Component {
public:
    GAME_COMPONENT(RelicDisplayPanel)

    static engine::Ref<RelicDisplayPanel> instance;

    engine::Ref<RelicDisplayContainer> containerPrefab; // hidden; clones go under its parent
    std::vector<engine::Ref<RelicDisplayContainer>> containerList;

    // Rebuilds the cells: the relic register's entries in order, then the overall upgrades'.
    void ShowPanel();
    // The scene's display rebuilt, if it has one (the registers call this after every change).
    static void ShowIfPresent();

    void Awake() override { instance = this; }
    void Start() override { ShowPanel(); }
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
