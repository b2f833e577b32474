#pragma once
// The title's main screen: the character and level choosers, the start button and the doors to the
// other screens. Coming back to it rebuilds both choosers from the save.

#include "game/ui/PanelBase.h"

namespace game {

class CharacterChoosePanel;
class LevelChoosePanel;

class TitlePanel : public PanelBase {
public:
    GAME_COMPONENT(TitlePanel)

    engine::Ref<CharacterChoosePanel> characterChoosePanel;
    engine::Ref<LevelChoosePanel> levelChoosePanel;

    void RefreshPanels();

    void VisitFields(engine::FieldVisitor& v) override;
};

} // namespace game
