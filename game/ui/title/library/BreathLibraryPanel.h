#pragma once
// The library's breath tab: one mark per breath type (in store order) and the breaths of the chosen
// type. Built when the tab first shows; the list is rebuilt on every mark pressed.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "game/data/UpgradeDataSO.h"

#include <vector>

namespace game {

class BreathContainer;
class BreathTypeMark;

class BreathLibraryPanel : public engine::Component {
public:
    GAME_COMPONENT(BreathLibraryPanel)

    static engine::Ref<BreathLibraryPanel> instance;

    engine::Ref<BreathTypeMark> breathTypeMarkPrefab; // kept inactive
    std::vector<engine::Ref<BreathTypeMark>> breathTypeMarkList;
    BreathType currentBreathType = BreathType::Water;
    engine::Ref<BreathContainer> breathContainerPrefab; // kept inactive
    // Where the cells go; absent: beside the template (a template from the content store has no
    // parent of its own, so a list names its content here).
    engine::Ref<engine::GameObject> breathContainerParent;
    std::vector<engine::Ref<BreathContainer>> breathContainerList;

    void SpawnTypeMarks();
    void ShowPanel();
    void SpawnContainers();
    void ChangeCurrentBreathType(BreathType targetBreathType);

    void Awake() override;
    void Start() override;
    // The marks name their types again, in the language now chosen; the list stays as built.
    void OnEnable() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
