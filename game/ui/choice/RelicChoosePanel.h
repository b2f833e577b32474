#pragma once
// The offer of a relic token: three different relics from all relics (held ones included), one of
// which the player takes, or none (close button). One redraw (R, pad X). Taking a relic the save has
// never seen adds it to the save's picked relics, which ends its "新物品" label in later runs.

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/RelicDataSO.h"
#include "game/ui/PanelBase.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class RelicChooseContainer;

class RelicChoosePanel : public PanelBase {
public:
    GAME_COMPONENT(RelicChoosePanel)

    static constexpr const char* kTemplate = "Prefab/UI/relicChoosePanel";
    static constexpr const char* kRefreshFormat = "刷新(%d)";
    static constexpr const char* kRefreshFormatEN = "Redraw (%d)";

    static engine::Ref<RelicChoosePanel> instance; // the latest while it exists

    engine::Ref<RelicChooseContainer> containerPrefab; // hidden; clones go under its parent
    std::vector<engine::Ref<RelicChooseContainer>> containerList;
    int32_t canRefreshTime = 0;
    engine::Ref<engine::ui::Text> canRefreshText;
    engine::Ref<engine::ui::Button> canRefreshButton;

    static RelicChoosePanel* NewRelicChoosePanel();
    // The store holds at least one relic.
    static bool HasOffer();

    void SpawnContainers();
    void ShowRefreshButton();
    void RefreshButtonClick();
    // Closes without a choice (and after one): shrink away, then the choice queue resumes the game.
    void CloseButtonClick();
    void ChooseContainer(RelicChooseContainer* container);

    void Awake() override;
    void Start() override;
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(RelicChoosePanel, RefreshButtonClick),
                    GAME_OP(RelicChoosePanel, CloseButtonClick))
};

} // namespace game
