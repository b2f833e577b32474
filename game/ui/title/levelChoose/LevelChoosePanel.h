#pragma once
// The title's row of levels and the selected one's description; the character chooser's twin.

#include "engine/Component.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class LevelChooseContainer;

class LevelChoosePanel : public engine::Component {
public:
    GAME_COMPONENT(LevelChoosePanel)

    static engine::Ref<LevelChoosePanel> instance;

    engine::Ref<LevelChooseContainer> containerPrefab; // under the grid; kept inactive
    std::vector<engine::Ref<LevelChooseContainer>> containerList;
    engine::Ref<LevelChooseContainer> currentChooseLevelContainer;
    engine::Ref<engine::ui::Text> levelDescText;

    void SpawnContainers();
    void ShowPanel();
    void ChooseContainer(LevelChooseContainer* container);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
