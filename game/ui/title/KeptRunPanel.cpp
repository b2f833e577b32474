/*
 * Offers the player a kept run and passes the answer on to KeptRun. The creator copies the run's
 * keys and played time into the panel, Start turns them into the text, and either button reports
 * its choice before fading the panel out.
 */
#include "game/ui/title/KeptRunPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/save/KeptRun.h"
#include "game/save/Preferences.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(KeptRunPanel);

engine::Ref<KeptRunPanel> KeptRunPanel::instance;

void KeptRunPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("runText", runText);
}

KeptRunPanel* KeptRunPanel::NewKeptRunPanel(const engine::ReplayHeader& header,
                                            const std::vector<engine::ReplayFrame>& frames) {
    TitleCanvas* canvas = TitleCanvas::instance.Get();
    KeptRunPanel* panel = Prefabs::Clone<KeptRunPanel>(kTemplate, canvas ? canvas->gameObject() : nullptr);
    if (!panel) return nullptr;
    // Filled in after the clone exists, so Awake cannot rely on these fields; Start is the first
    // to read them.
    panel->characterKey = header.character;
    panel->levelKey = header.level;
    // Summed in double so that many small frame times do not lose precision against a growing
    // total.
    double seconds = 0;
    for (const engine::ReplayFrame& f : frames)
        seconds += f.frameTime;
    panel->playedSeconds = static_cast<float>(seconds);
    return panel;
}

void KeptRunPanel::Awake() {
    instance = this;
}

void KeptRunPanel::OnDestroy() {
    // Cleared only while it still points here, so a newer panel that took the place keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void KeptRunPanel::Start() {
    if (engine::ui::Text* t = runText.Get()) t->text = RunLine();
}

std::string KeptRunPanel::RunLine() const {
    // The raw keys stand in when the store or a record cannot be found.
    std::string character = characterKey, level = levelKey;
    if (engine::ContentStore* store = engine::ContentStore::Current()) {
        if (auto c = store->Load<CharacterDataSO>("CharacterDataSOs/" + characterKey))
            character = Preferences::Text(c->characterNameCH, c->characterName);
        if (auto l = store->Load<LevelDataSO>("LevelDataSOs/" + levelKey))
            level = Preferences::Text(l->levelNameCH, l->levelName);
    }
    const std::string played = GameSettlePanel::MinutesSeconds(playedSeconds);
    // The whole phrase is chosen by language because the time comes last in one and first in the
    // other.
    return character + " · " + level + "\n" + Preferences::Text("已玩 " + played, played + " played");
}

void KeptRunPanel::ContinueButtonClick() {
    // A second press during the fade does nothing, so only one answer is given.
    if (IsClosing()) return;
    // The run starts again in a world of its own before the next frame; the title goes with it.
    if (KeptRun* kept = KeptRun::Active()) kept->RequestContinue();
    FadeOut();
}

void KeptRunPanel::AbandonButtonClick() {
    if (IsClosing()) return;
    if (KeptRun* kept = KeptRun::Active()) kept->LetGo();
    FadeOut();
}

} // namespace game
