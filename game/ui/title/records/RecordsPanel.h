#pragma once
// The title's Records screen: the best run of every character on every level (time, kills, the
// level reached, the date), each with a button that plays its recording again in the window. A
// recording that is missing, damaged or made with other content is marked on its row and its
// button stays off; the screen itself always opens.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/save/RunRecords.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace game {

class RecordsRow;

class RecordsPanel : public engine::Component {
public:
    GAME_COMPONENT(RecordsPanel)

    static engine::Ref<RecordsPanel> instance;

    engine::Ref<RecordsRow> rowPrefab;         // kept inactive
    engine::Ref<engine::GameObject> rowParent; // the scroll list's content
    engine::Ref<engine::ui::Text> emptyText;   // shown while there is no record yet
    engine::Ref<engine::ui::Text> noticeText;  // a damaged records file, said once
    std::vector<engine::Ref<RecordsRow>> rowList;

    // Reads the records and shows a row for each.
    void ShowPanel();
    void BackButtonClick();
    // Plays the recording of `run` in the window (the app takes the request before the next frame).
    void Watch(const BestRun& run);

    // A watched replay asked for from the title: its file, taken once by the app.
    static void RequestWatch(std::filesystem::path file);
    static std::optional<std::filesystem::path> TakeWatchRequest();

    void Awake() override;
    void OnEnable() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(RecordsPanel, BackButtonClick))
};

// One row of the Records screen.
class RecordsRow : public engine::Component {
public:
    GAME_COMPONENT(RecordsRow)

    engine::Ref<engine::ui::Image> portrait;
    engine::Ref<engine::ui::Text> nameText;   // the character and the level
    engine::Ref<engine::ui::Text> resultText; // won in 3:12, or held 12:05
    engine::Ref<engine::ui::Text> detailText; // kills, level reached, date
    engine::Ref<engine::GameObject> watchButton;
    engine::Ref<engine::ui::Text> watchText; // "watch", or why it cannot be watched

    BestRun run;
    bool playable = false;

    void Show(const BestRun& shown, RunRecords::Replay replay, const std::string& why);
    void WatchButtonClick();
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(RecordsRow, WatchButtonClick))
};

} // namespace game
