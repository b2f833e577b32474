#pragma once
// The title's offer of a run that was being played when the game last stopped (a crash, a killed
// app, a reloaded page): continue it, or let it go. It holds the focus and covers the title until
// it is answered, so no demo starts under it and nothing on the title changes the save the run
// started from. It works by touch, mouse, the menu keys and a controller like every panel.

#include "engine/replay/ReplayFile.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

namespace game {

class KeptRunPanel : public PanelBase {
public:
    GAME_COMPONENT(KeptRunPanel)

    static constexpr const char* kTemplate = "Prefab/UI/keptRunPanel";

    static engine::Ref<KeptRunPanel> instance;

    engine::Ref<engine::ui::Text> runText; // who, where and how long, in the player's language

    // What the kept run was; set by the creator before the panel starts.
    std::string characterKey;
    std::string levelKey;
    float playedSeconds = 0;

    // A clone of the template over the title, offering the kept run of `header` and `frames`.
    static KeptRunPanel* NewKeptRunPanel(const engine::ReplayHeader& header,
                                         const std::vector<engine::ReplayFrame>& frames);
    // "Back to your run… / Let it go", with the character, the level and the time played.
    std::string RunLine() const;

    void ContinueButtonClick();
    void AbandonButtonClick();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(KeptRunPanel, ContinueButtonClick), GAME_OP(KeptRunPanel, AbandonButtonClick))
};

} // namespace game
