#pragma once
// The level-up offer: three breaths or three elements, drawn afresh once by the redraw button (R,
// pad X). A pick raises a breath's level or adds an element stack; the close button takes nothing.
// Either way the panel closes, the run's choice queue resumes the game (or opens the next panel),
// and the demon marks start when the player's level is a multiple of their level step.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"
#include "game/ui/choice/ChoiceDraws.h"

#include <cstdint>
#include <vector>

namespace game {

class UpgradeContainer;

class UpgradeChoosePanel : public PanelBase {
public:
    GAME_COMPONENT(UpgradeChoosePanel)

    static constexpr const char* kTemplate = "Prefab/UI/upgradeChoosePanel";
    static constexpr const char* kRefreshFormat = "刷新:(%d)";
    static constexpr const char* kRefreshFormatEN = "Redraw (%d)";

    static engine::Ref<UpgradeChoosePanel> instance; // the latest while it exists

    engine::Ref<UpgradeContainer> upgradeContainerPrefab; // hidden; clones go under its parent
    std::vector<engine::Ref<UpgradeContainer>> upgradeContainerList;
    UpgradeRecords targetUpgradeDataSOList; // the current draw, in order
    UpgradeType thisUpgradeType = UpgradeType::Breath;
    int32_t canRefreshTime = 0;
    engine::Ref<engine::ui::Button> refreshButton;
    engine::Ref<engine::ui::Text> refreshText;

    // A clone of the template on the battle canvas; nullptr without the template.
    static UpgradeChoosePanel* NewUpgradeChoosePanel();
    // A level-up has something to offer: breaths or elements.
    static bool HasOffer();
    // This draw's candidates of each kind, from the store, the breaths and the save record.
    static void Candidates(UpgradeRecords& breaths, UpgradeRecords& elements);

    // The draw: the breath-or-element roll, then up to three different records. When the rolled
    // kind has no candidates the other kind is drawn.
    void SpawnUpgradeContainers();
    void ShowRefreshButton();
    void RefreshButtonClick();
    void CloseButtonClick();
    void ChooseUpgradeContainer(UpgradeContainer* container);
    void ClosePanel();

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(UpgradeChoosePanel, RefreshButtonClick),
                    GAME_OP(UpgradeChoosePanel, CloseButtonClick))
};

} // namespace game
