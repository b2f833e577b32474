#pragma once
// The hub between runs: one canvas holding the four screens of the title scene (the title panel
// with the choosers, the upgrade tree, the training house, the library), of which at most one
// shows at a time. Its buttons switch screens and start a run.

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace game {

class TitleCanvas : public engine::ComponentT<TitleCanvas> {
public:
    GAME_COMPONENT(TitleCanvas)

    static engine::Ref<TitleCanvas> instance;

    engine::Ref<engine::GameObject> titlePanel;
    engine::Ref<engine::GameObject> upgradeTreePanel;
    engine::Ref<engine::GameObject> trainingPanel;
    engine::Ref<engine::GameObject> libraryPanel;

    void StartButtonClick();
    void UpgradeButtonClick();
    void UpgradePanelCloseButtonClick();
    void TrainingButtonClick();
    void LibraryButtonClick();
    void OptionsButtonClick();
    void BackToTitlePanel();
    void HideOtherPanels();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(TitleCanvas, StartButtonClick), GAME_OP(TitleCanvas, UpgradeButtonClick),
                    GAME_OP(TitleCanvas, UpgradePanelCloseButtonClick),
                    GAME_OP(TitleCanvas, TrainingButtonClick), GAME_OP(TitleCanvas, LibraryButtonClick),
                    GAME_OP(TitleCanvas, OptionsButtonClick), GAME_OP(TitleCanvas, BackToTitlePanel))

private:
    void Show(engine::GameObject* panel);
};

} // namespace game
