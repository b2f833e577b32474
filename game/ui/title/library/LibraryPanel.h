#pragma once
// The title screen's library: a breath tab, which lists the breaths of one breath type at a time
// (chosen with a row of type marks), and a relic tab listing every relic. What the player knows
// shows its text; the rest is dark with "?????". The tabs keep their cells as last built.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class BreathLibraryPanel;
class RelicLibraryPanel;

class LibraryPanel : public engine::Component {
public:
    GAME_COMPONENT(LibraryPanel)

    enum class PanelType : int32_t { Breath = 0, Relic = 1 };

    PanelType thisPanelType = PanelType::Breath;
    engine::Ref<BreathLibraryPanel> breathLibraryPanel;
    engine::Ref<RelicLibraryPanel> relicLibraryPanel;
    engine::Ref<engine::ui::Image> breathMarkImage;
    engine::Ref<engine::ui::Image> relicMarkImage;

    void ShowPanel();
    // 0 the breath tab, 1 the relic tab; any other index keeps the open tab (and redraws it).
    void ChangePanel(int index);
    void BreathTabButtonClick() { ChangePanel(0); }
    void RelicTabButtonClick() { ChangePanel(1); }
    // Back to the title panel (also Escape and a controller's B).
    void BackButtonClick();

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(LibraryPanel, BreathTabButtonClick), GAME_OP(LibraryPanel, RelicTabButtonClick),
                    GAME_OP(LibraryPanel, BackButtonClick))
};

} // namespace game
