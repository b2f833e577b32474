#pragma once
// The notice of a problem with the save, in whichever scene is open: a save found damaged at
// start-up (what was recovered, the folder, the reason) or a save folder that refuses writes
// (read-only, full). Its text wraps inside the card; its one button closes it. The game goes on
// and every later save tries the folder again, so the player only needs to know.

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

namespace game {

class GameFileManager;

class SaveProblemPanel : public PanelBase {
public:
    GAME_COMPONENT(SaveProblemPanel)

    static constexpr const char* kTemplate = "Prefab/UI/saveProblemPanel";

    static engine::Ref<SaveProblemPanel> instance; // the open one

    engine::Ref<engine::ui::Text> contentText;

    // Shows what `save` has to tell on the open scene's canvas (the battle canvas or the title's);
    // an open panel takes the new text below its own. Without a canvas the notice keeps waiting.
    static void ShowNotice(GameFileManager& save);
    // A problem of the content that stops play (a scene or a level that cannot be played): logged,
    // shown under its own heading as soon as a canvas is there, by the same panel, and kept for the
    // command line (a headless run ends on it).
    static void ReportContentProblem(const std::string& why);
    static const std::string& LastContentProblem();
    // Forgets a reported problem (a new start over other content; tests).
    static void ForgetContentProblem();
    static bool AnyPosted();

    void CloseButtonClick();

    void Awake() override;
    // Unread when its scene goes (a run started from the title): the next scene shows it again.
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(SaveProblemPanel, CloseButtonClick))

private:
    std::string shown_; // everything the panel says, in order
};

} // namespace game
