/*
 * Gathers the shop's nodes and redraws them together, at the start and after a purchase.
 */
#include "game/ui/title/upgradeTree/UpgradeTreePanel.h"

#include "engine/GameObject.h"
#include "game/ui/title/upgradeTree/UpgradeTreeContainer.h"

namespace game {

GAME_REGISTER_COMPONENT(UpgradeTreePanel);

engine::Ref<UpgradeTreePanel> UpgradeTreePanel::instance;

void UpgradeTreePanel::Awake() {
    instance = this;
}

void UpgradeTreePanel::Start() {
    std::vector<UpgradeTreeContainer*> found;
    gameObject()->GetComponentsInChildren(found);
    upgradeTreeContainerList.assign(found.begin(), found.end());
    // Drawn only once the list is filled: OwnedState searches it for nodes that grow from another.
    RefreshPanel();
}

void UpgradeTreePanel::RefreshPanel() {
    for (const auto& node : upgradeTreeContainerList)
        if (UpgradeTreeContainer* n = node.Get()) n->ShowContainer();
}

} // namespace game
