/*
 * Keeps a node's row of level points in step with its level by destroying the old points and
 * cloning new ones from a template on each call.
 */
#include "game/ui/title/upgradeTree/UpgradeTreePointsContainer.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(UpgradeTreePointsContainer);

void UpgradeTreePointsContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("pointPrefab", pointPrefab);
}

UpgradeTreePointsContainer* UpgradeTreePointsContainer::NewUpgradeTreePointsContainer() {
    return Prefabs::Clone<UpgradeTreePointsContainer>("Prefab/UI/upgradeTreePointsContainer");
}

void UpgradeTreePointsContainer::ShowPoints(int count, int level) {
    engine::World& world = engine::World::Current();
    for (auto& point : pointList)
        if (engine::ui::Image* p = point.Get()) world.Destroy(p->gameObject());
    // Cleared before the template check, so without a template the row ends up empty.
    pointList.clear();
    engine::ui::Image* prefab = pointPrefab.Get();
    if (!prefab) return;
    prefab->gameObject()->SetActive(false);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = world.Instantiate(prefab->gameObject(), prefab->gameObject()->Parent());
        go->SetActive(true);
        auto* point = go->GetComponent<engine::ui::Image>();
        // i counts from 0, so level 2 of 3 lights points 0 and 1 and leaves point 2 black.
        point->color = i < level ? engine::Color::White() : engine::Color::Black();
        pointList.push_back(point);
    }
}

} // namespace game
