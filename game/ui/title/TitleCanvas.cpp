#include "game/ui/title/TitleCanvas.h"

#include "game/manager/GameManager.h"
#include "game/ui/title/OptionsPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(TitleCanvas);

engine::Ref<TitleCanvas> TitleCanvas::instance;

void TitleCanvas::VisitFields(engine::FieldVisitor& v) {
    v.Field("titlePanel", titlePanel);
    v.Field("upgradeTreePanel", upgradeTreePanel);
    v.Field("trainingPanel", trainingPanel);
    v.Field("libraryPanel", libraryPanel);
}

void TitleCanvas::Awake() {
    instance = this;
}

void TitleCanvas::StartButtonClick() {
    if (GameManager* gm = GameManager::instance.Get()) gm->RestartGame();
}

void TitleCanvas::HideOtherPanels() {
    for (engine::GameObject* panel :
         {titlePanel.Get(), upgradeTreePanel.Get(), trainingPanel.Get(), libraryPanel.Get()})
        if (panel) panel->SetActive(false);
}

void TitleCanvas::Show(engine::GameObject* panel) {
    HideOtherPanels();
    if (panel) panel->SetActive(true);
}

void TitleCanvas::UpgradeButtonClick() {
    Show(upgradeTreePanel.Get());
}

void TitleCanvas::UpgradePanelCloseButtonClick() {
    Show(titlePanel.Get());
}

void TitleCanvas::TrainingButtonClick() {
    Show(trainingPanel.Get());
}

void TitleCanvas::LibraryButtonClick() {
    Show(libraryPanel.Get());
}

void TitleCanvas::OptionsButtonClick() {
    OptionsPanel::NewOptionsPanel(gameObject());
}

void TitleCanvas::BackToTitlePanel() {
    UpgradePanelCloseButtonClick();
}

} // namespace game
