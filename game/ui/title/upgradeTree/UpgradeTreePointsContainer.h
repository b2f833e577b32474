#pragma once
// A tree node's row of level points: one per level, the bought ones lit.

#include "engine/Component.h"
#include "engine/ui/Image.h"

#include <vector>

namespace game {

class UpgradeTreePointsContainer : public engine::Component {
public:
    GAME_COMPONENT(UpgradeTreePointsContainer)

    engine::Ref<engine::ui::Image> pointPrefab; // the template of every point; kept inactive
    std::vector<engine::Ref<engine::ui::Image>> pointList;

    // A clone of "Prefab/UI/upgradeTreePointsContainer" without a parent.
    static UpgradeTreePointsContainer* NewUpgradeTreePointsContainer();
    // `count` points, the first `level` of them lit.
    void ShowPoints(int count, int level);

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
