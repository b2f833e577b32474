#pragma once
// The settlement block of both end panels: how long the run lasted, how many monsters fell and how
// many feathers were caught, the level reached, and what carried the run: a table of the breaths
// that dealt the most damage (icon, damage, share, kills) and a chart of their damage per stretch of
// the run, one ink line each in the colour of its row's swatch.

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/Text.h"
#include "game/manager/RunStats.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

namespace game {

class GameSettlePanel : public PanelBase {
public:
    GAME_COMPONENT(GameSettlePanel)

    static constexpr int kRows = 5; // the table's rows, and the chart's lines

    engine::Ref<engine::ui::Text> contentText;
    engine::Ref<engine::ui::Text> levelText;     // the level reached, and a new record
    engine::Ref<engine::GameObject> rowTemplate; // one table row; the others are its clones below it
    float rowHeight = 84;
    engine::Ref<engine::ui::LineChart> chart;
    engine::Ref<engine::ui::Text> chartEndText;  // the run's length under the chart's right end
    engine::Ref<engine::ui::Text> chartPeakText; // the chart's top value

    // A clone of "Prefab/UI/gameSettlePanel" without a parent; the end panel places it.
    static GameSettlePanel* NewGameSettlePanel();
    // A new block as a child of an end panel, at its centre.
    static GameSettlePanel* AttachTo(engine::GameObject* panel);

    // Three lines; the time in whole seconds, cut toward zero (59.99 s shows 59).
    static std::string SettlementText(float runSeconds, int kills, int feathers);
    // 0:59, 12:05, 75:00: minutes and seconds, cut toward zero.
    static std::string MinutesSeconds(float seconds);
    // 950, 12.3k, 4.56M: a damage figure in at most five characters.
    static std::string ShortNumber(int64_t value);
    // The ink of the table's row `rank` and its line in the chart.
    static engine::Color RankColour(int rank);

    // Fills the table and the chart from a run's figures, over `runSeconds` of run time.
    void ShowStats(const RunStats& stats, float runSeconds);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    std::vector<engine::Ref<engine::GameObject>> rows_;
};

} // namespace game
