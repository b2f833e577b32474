#pragma once
// The title's grid of characters and the selected one's description. The selection lives in the
// save record; the cells are rebuilt from the store and the save on every visit of the title panel.

#include "engine/Component.h"
#include "engine/ui/Text.h"

#include <vector>

namespace game {

class CharacterChooseContainer;

class CharacterChoosePanel : public engine::Component {
public:
    GAME_COMPONENT(CharacterChoosePanel)

    static engine::Ref<CharacterChoosePanel> instance;

    engine::Ref<CharacterChooseContainer> containerPrefab; // under the grid; kept inactive
    std::vector<engine::Ref<CharacterChooseContainer>> containerList;
    engine::Ref<CharacterChooseContainer> currentChoosedContainer;
    engine::Ref<engine::ui::Text> characterDescText;

    void SpawnContainers();
    void ShowPanel();
    void ChooseCharacterChooseContainer(CharacterChooseContainer* container);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
