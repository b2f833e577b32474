/*
 * Grows a row of cells from one template: Start hides the template, and NewBreathContainer clones
 * it under the same parent, shows the clone and records it in containerList.
 */
#include "game/ui/breath/BreathPanel.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathPanel);

engine::Ref<BreathPanel> BreathPanel::instance;

void BreathPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathContainerPrefab", breathContainerPrefab);
}

void BreathPanel::Start() {
    if (BreathContainer* prefab = breathContainerPrefab.Get()) prefab->gameObject()->SetActive(false);
}

BreathContainer* BreathPanel::NewBreathContainer() {
    const BreathContainer* prefab = breathContainerPrefab.Get();
    if (!prefab) return nullptr;
    engine::GameObject* go =
        engine::World::Current().Instantiate(prefab->gameObject(), prefab->gameObject()->Parent());
    // A clone of the hidden template would start out hidden too, so it is switched on here.
    go->SetActive(true);
    BreathContainer* cell = go->GetComponent<BreathContainer>();
    if (cell) containerList.push_back(cell);
    return cell;
}

} // namespace game
