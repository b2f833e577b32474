#pragma once
// The permanent shop of the title: every node cell placed in the panel, each root before the nodes
// that grow from it, so one walk in that order redraws a freshly bought root's dependants too.

#include "game/ui/PanelBase.h"

#include <vector>

namespace game {

class UpgradeTreeContainer;

class UpgradeTreePanel : public PanelBase {
public:
    GAME_COMPONENT(UpgradeTreePanel)

    static engine::Ref<UpgradeTreePanel> instance;

    std::vector<engine::Ref<UpgradeTreeContainer>> upgradeTreeContainerList; // in hierarchy order

    void RefreshPanel();
    void ShowPanel() {}

    void Awake() override;
    // Collects the nodes once, when the panel first shows, then draws them.
    void Start() override;
};

} // namespace game
