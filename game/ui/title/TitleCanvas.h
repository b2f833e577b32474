#pragma once
// The hub between runs: one canvas holding the four screens of the title scene (the title panel
// with the choosers, the upgrade tree, the training house, the library), of which at most one
// shows at a time. Its buttons switch screens and start a run. Escape (a controller's B) goes back
// one step through each screen's focus scope: out of the training chooser, then to the title panel;
// an announcement has no way back but its confirmation.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/UpgradeDataSO.h"

#include <memory>
#include <string>

namespace game {

class TitlePanel;
class TrainingPanel;
class UpgradeTreePanel;

class TitleCanvas : public engine::Component {
public:
    GAME_COMPONENT(TitleCanvas)

    static engine::Ref<TitleCanvas> instance;

    engine::Ref<TitlePanel> titlePanel;
    engine::Ref<UpgradeTreePanel> upgradeTreePanel;
    engine::Ref<TrainingPanel> trainingPanel;
    engine::Ref<engine::GameObject> libraryPanel; // the library screen, when the scene has one
    engine::Ref<engine::GameObject> recordsPanel; // the best runs, when the scene has them

    void StartButtonClick();
    void UpgradeButtonClick();
    void UpgradePanelCloseButtonClick();
    void TrainingButtonClick();
    void LibraryButtonClick();
    void RecordsButtonClick();
    void OptionsButtonClick();
    void BackToTitlePanel();
    void HideOtherPanels();
    void ShowTrainingResult();
    // The language changed: what code wrote on the title from the records (the choosers' names and
    // descriptions, the training slots) is written again in the new one.
    void ShowLanguage();
    // The bare title panel is what the player looks at: no other screen (tree, training, library)
    // and no panel (settings, an announcement) is open on it.
    bool AtRest() const;
    static std::shared_ptr<const UpgradeDataSO> GetUpgradeDataSOByString(const std::string& name);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(TitleCanvas, StartButtonClick), GAME_OP(TitleCanvas, UpgradeButtonClick),
                    GAME_OP(TitleCanvas, UpgradePanelCloseButtonClick),
                    GAME_OP(TitleCanvas, TrainingButtonClick), GAME_OP(TitleCanvas, LibraryButtonClick),
                    GAME_OP(TitleCanvas, RecordsButtonClick), GAME_OP(TitleCanvas, OptionsButtonClick),
                    GAME_OP(TitleCanvas, BackToTitlePanel))

private:
    void Show(engine::GameObject* panel);
    bool started_ = false; // a run is on its way: further presses of Start do nothing
};

} // namespace game
