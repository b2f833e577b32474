/*
 * Lists the best runs and lets the player ask for a run's replay. Each time the panel is enabled
 * it loads the records afresh, clears the old rows and clones one per run, having RunRecords judge
 * whether the replay can be played on the present content. A row's button leads back through the
 * panel's static instance to Watch, which only notes the file's path; playback begins elsewhere,
 * once TakeWatchRequest collects it.
 */
#include "game/ui/title/records/RecordsPanel.h"

#include "engine/ContentStore.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "engine/replay/ReplayFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/save/Preferences.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/library/LibraryCells.h"

namespace game {

GAME_REGISTER_COMPONENT(RecordsPanel);
GAME_REGISTER_COMPONENT(RecordsRow);

engine::Ref<RecordsPanel> RecordsPanel::instance;

namespace {

// Held outside the panel, so a request outlasts the panel that made it. There is one slot: a
// second request replaces the first.
std::optional<std::filesystem::path> watchRequest;

// The digest of the content this game runs on (read once per process by ContentDigest).
std::string Digest() {
    const engine::ContentStore* store = engine::ContentStore::Current();
    return store ? engine::ContentDigest(store->Root().string()) : std::string();
}

} // namespace

void RecordsPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("rowPrefab", rowPrefab);
    v.Field("rowParent", rowParent);
    v.Field("emptyText", emptyText);
    v.Field("noticeText", noticeText);
}

void RecordsPanel::Awake() {
    instance = this;
}

void RecordsPanel::OnEnable() {
    ShowPanel();
}

void RecordsPanel::ShowPanel() {
    engine::PrefStore* store = engine::PrefStore::Current();
    // Load fills this in when the records file was damaged; any text in it brings up the notice
    // below. Without a store both stay empty, and the player sees the "No records yet" text.
    std::string notice;
    RunRecords records;
    if (store) records = RunRecords::Load(*store, notice);
    if (engine::ui::Text* t = noticeText.Get())
        t->text = notice.empty()
                      ? std::string()
                      : Preferences::Text("纪录文件已损坏，已另存并重新开始。",
                                          "The records file was damaged: it was kept aside and new "
                                          "records begun.");
    if (engine::ui::Text* t = emptyText.Get())
        t->text = records.Entries().empty()
                      ? Preferences::Text("还没有纪录。赢下一关，或在一关里坚持下去，最好的一局会记在这里。",
                                          "No records yet. Win a level, or hold out on one: your best run "
                                          "of each is kept here.")
                      : std::string();
    const std::string digest = Digest();
    // The old rows go before the template is checked, so a panel without a template ends up with
    // no rows rather than outdated ones.
    LibraryCells::DestroyAll(rowList);
    RecordsRow* prefab = rowPrefab.Get();
    if (!prefab) return;
    // The template is switched off so it does not show as a row itself; each clone is switched on
    // in its turn.
    prefab->gameObject()->SetActive(false);
    for (const BestRun& run : records.Entries()) {
        RecordsRow* row = LibraryCells::Clone(prefab, rowParent.Get());
        if (!row) continue;
        row->gameObject()->SetActive(true);
        std::string why;
        // Gives the verdict and, through `why`, the words the row shows in place of "Watch" when
        // the replay cannot be played.
        const RunRecords::Replay replay =
            store ? RunRecords::ReplayOf(*store, run, digest, &why) : RunRecords::Replay::None;
        row->Show(run, replay, why);
        rowList.push_back(row);
    }
}

void RecordsPanel::BackButtonClick() {
    if (TitleCanvas* canvas = TitleCanvas::instance.Get()) canvas->BackToTitlePanel();
}

void RecordsPanel::Watch(const BestRun& run) {
    const engine::PrefStore* store = engine::PrefStore::Current();
    // A run stored without a replay key has no file to name.
    if (!store || run.replayKey.empty()) return;
    RequestWatch(store->Folder() / run.replayKey);
}

void RecordsPanel::RequestWatch(std::filesystem::path file) {
    watchRequest = std::move(file);
}

std::optional<std::filesystem::path> RecordsPanel::TakeWatchRequest() {
    // Hands over the path and empties the slot in one step, so a request is acted on once.
    return std::exchange(watchRequest, std::nullopt);
}

void RecordsRow::VisitFields(engine::FieldVisitor& v) {
    v.Field("portrait", portrait);
    v.Field("nameText", nameText);
    v.Field("resultText", resultText);
    v.Field("detailText", detailText);
    v.Field("watchButton", watchButton);
    v.Field("watchText", watchText);
}

void RecordsRow::Show(const BestRun& shown, RunRecords::Replay replay, const std::string& why) {
    // Kept by the row because a press on Watch comes long after ShowPanel's local records are
    // gone.
    run = shown;
    playable = replay == RunRecords::Replay::Playable;
    engine::ContentStore* content = engine::ContentStore::Current();
    // The run stores record names, not the records. If a name no longer loads, the result is null
    // and the row still appears, with the bare name as text and no portrait.
    const auto character =
        content ? content->Load<CharacterDataSO>(std::string("CharacterDataSOs/") + run.character) : nullptr;
    const auto level =
        content ? content->Load<LevelDataSO>(std::string("LevelDataSOs/") + run.level) : nullptr;
    if (engine::ui::Image* p = portrait.Get()) p->sprite = character ? character->iconSprite : std::string();
    if (engine::ui::Text* t = nameText.Get())
        t->text = (character ? Preferences::Text(character->characterNameCH, character->characterName)
                             : run.character) +
                  " · " + (level ? Preferences::Text(level->levelNameCH, level->levelName) : run.level);
    if (engine::ui::Text* t = resultText.Get()) {
        // A win in the jade of the paper's seals, a loss held out in the brown of its ink.
        t->color = run.won ? engine::Color(0.18f, 0.36f, 0.23f, 1) : engine::Color(0.48f, 0.35f, 0.16f, 1);
        t->text = (run.won ? Preferences::Text("胜利 ", "Won in ") : Preferences::Text("坚持 ", "Held ")) +
                  GameSettlePanel::MinutesSeconds(run.seconds);
    }
    // For example, 120 kills at level 7 with no date reads "Kills 120 · Level 7" in English; with
    // a date, a second line follows.
    if (engine::ui::Text* t = detailText.Get())
        t->text = Preferences::Text("击杀 ", "Kills ") + std::to_string(run.kills) +
                  Preferences::Text(" · 等级 ", " · Level ") + std::to_string(run.levelReached) +
                  (run.date.empty() ? std::string() : "\n" + run.date); // the date on a line of its own
    // The button stays visible but cannot be pressed when the replay is not playable, so the
    // reason below has a place to stand.
    if (engine::GameObject* button = watchButton.Get())
        if (auto* b = button->GetComponent<engine::ui::Button>()) b->interactable = playable;
    if (engine::ui::Text* t = watchText.Get()) t->text = playable ? Preferences::Text("观看", "Watch") : why;
}

void RecordsRow::WatchButtonClick() {
    // Tested again here, so the click does nothing for an unplayable run even if it arrives by a
    // way other than the button.
    if (!playable) return;
    if (RecordsPanel* panel = RecordsPanel::instance.Get()) panel->Watch(run);
}

} // namespace game
