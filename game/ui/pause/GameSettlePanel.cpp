/*
 * Builds the settlement block that an end panel shows and fills it once from the finished run.
 * Start reads the run's time, kills, feathers, level and record result from the managers, writes
 * the two text blocks, then hands the run's statistics to ShowStats. ShowStats ranks the damage
 * rows and uses that one ranking for both the table and the chart, so a row's index picks its
 * cells, its ink and its line. The static helpers turn times and figures into short text and keep
 * no state; the table rows are created once and kept for later calls.
 */
#include "game/ui/pause/GameSettlePanel.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/TempDataManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/Preferences.h"
#include "game/save/RunRecords.h"
#include "game/util/Prefabs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace game {

GAME_REGISTER_COMPONENT(GameSettlePanel);

// rows_ is left out on purpose: it is built at run time by ShowStats from rowTemplate.
void GameSettlePanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("contentText", contentText);
    v.Field("levelText", levelText);
    v.Field("rowTemplate", rowTemplate);
    v.Field("rowHeight", rowHeight);
    v.Field("chart", chart);
    v.Field("chartEndText", chartEndText);
    v.Field("chartPeakText", chartPeakText);
}

GameSettlePanel* GameSettlePanel::NewGameSettlePanel() {
    return Prefabs::Clone<GameSettlePanel>("Prefab/UI/gameSettlePanel");
}

// The position is set after the parent because it is relative to it: zero puts the block at the
// panel's own origin. Returns nullptr, with the panel untouched, when the clone could not be made.
GameSettlePanel* GameSettlePanel::AttachTo(engine::GameObject* panel) {
    GameSettlePanel* block = NewGameSettlePanel();
    if (!block) return nullptr;
    block->gameObject()->SetParent(panel, false);
    block->gameObject()->SetLocalPosition(engine::Vector3::Zero());
    return block;
}

std::string GameSettlePanel::MinutesSeconds(float seconds) {
    // The finite test comes before the cast, since converting NaN or infinity to an integer is
    // undefined. Those and negative times show 0:00. 125.9 becomes 125, then 2:05; minutes run on
    // past 60 without an hours part.
    const int64_t whole = std::isfinite(seconds) && seconds > 0 ? static_cast<int64_t>(seconds) : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

std::string GameSettlePanel::ShortNumber(int64_t value) {
    // Each step shows three or four figures, cut (never rounded up into the next step).
    struct Step {
        int64_t below, unit;
        int decimals;
        const char* suffix;
    };
    // Must stay in ascending order of `below`, as the first step whose limit lies above the value
    // is taken. 999999 passes the first step and shows 999k; 1000000 moves on to the third and
    // shows 1.00M.
    static constexpr Step kSteps[] = {{100000, 1000, 1, "k"},         {1000000, 1000, 0, "k"},
                                      {10000000, 1000000, 2, "M"},    {100000000, 1000000, 1, "M"},
                                      {1000000000, 1000000, 0, "M"},  {100000000000, 1000000000, 1, "G"},
                                      {INT64_MAX, 1000000000, 0, "G"}};
    char text[32];
    // Small figures are printed whole, and so are negative ones, which never reach the steps.
    if (value < 10000) {
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
        return text;
    }
    for (const Step& step : kSteps) {
        if (value >= step.below) continue;
        int64_t scale = 1;
        for (int i = 0; i < step.decimals; ++i)
            scale *= 10;
        // 12345 has unit 1000 and one decimal: scale is 10, cut is 12345 / 100 = 123, printed as
        // 12 and 3, so 12.3k. Integer division does the cutting.
        const int64_t cut = value / (step.unit / scale); // the figures kept, decimals included
        // The decimals are padded with zeros to their full width: 1050000 gives cut 105, whole
        // part 1 and remainder 5, which must read 1.05M and not 1.5M.
        if (step.decimals == 0)
            std::snprintf(text, sizeof text, "%lld%s", static_cast<long long>(cut), step.suffix);
        else
            std::snprintf(text, sizeof text, "%lld.%0*lld%s", static_cast<long long>(cut / scale),
                          step.decimals, static_cast<long long>(cut % scale), step.suffix);
        break;
    }
    return text;
}

std::string GameSettlePanel::SettlementText(float runSeconds, int kills, int feathers) {
    return Preferences::Text("存活时间：", "Survived: ") + MinutesSeconds(runSeconds) +
           Preferences::Text("\n击杀怪物：", "\nDemons slain: ") + std::to_string(kills) +
           Preferences::Text("\n获得羽毛：", "\nFeathers: ") + std::to_string(feathers);
}

engine::Color GameSettlePanel::RankColour(int rank) {
    // Inks that stay apart from each other, from the paper and from the danger red, and that keep
    // distinct greys: indigo, jade, ochre, plum, slate.
    static constexpr std::array<engine::Color, kRows> kInks = {{{0.16f, 0.30f, 0.66f, 1},
                                                                {0.18f, 0.56f, 0.36f, 1},
                                                                {0.86f, 0.60f, 0.12f, 1},
                                                                {0.56f, 0.30f, 0.62f, 1},
                                                                {0.36f, 0.42f, 0.46f, 1}}};
    // Ranks outside the table take the nearest end's ink, so the index stays within the array.
    return kInks[static_cast<size_t>(std::clamp(rank, 0, kRows - 1))];
}

namespace {

// Gives nullptr when the row, the child or its component is missing; callers then skip that cell,
// so a template may leave cells out.
engine::ui::Text* TextOf(engine::GameObject* row, std::string_view child) {
    engine::GameObject* go = row ? row->Find(child) : nullptr;
    return go ? go->GetComponent<engine::ui::Text>() : nullptr;
}

engine::ui::Image* ImageOf(engine::GameObject* row, std::string_view child) {
    engine::GameObject* go = row ? row->Find(child) : nullptr;
    return go ? go->GetComponent<engine::ui::Image>() : nullptr;
}

} // namespace

void GameSettlePanel::ShowStats(const RunStats& stats, float runSeconds) {
    // What the player's side dealt: the demon king's burst is the level's own end, not a breath's,
    // so it stays out of the table, the shares and the chart (it still has its row in the figures).
    std::vector<const RunStats::Row*> ranked;
    stats.RankedInto(ranked);
    std::erase_if(ranked, [](const RunStats::Row* r) { return r->source == RunStats::kBurst; });
    int64_t total = 0;
    for (const RunStats::Row* r : ranked)
        total += r->damage;
    // Keeps the share's division from dividing by zero when no damage was dealt. The total covers
    // all ranked rows, including those beyond the table's last, so the shown shares can add up to
    // less than 100%.
    total = std::max<int64_t>(total, 1);

    engine::GameObject* first = rowTemplate.Get();
    // Runs only while no rows exist, so a repeated call reuses them. The template itself is row 0
    // and is cloned before it is filled. Each clone sits i row heights lower: at 84, row 3 is 252
    // below the first.
    if (first && rows_.empty()) {
        rows_.push_back(first);
        auto* rt = first->GetComponent<engine::ui::RectTransform>();
        for (int i = 1; i < kRows; ++i) {
            engine::GameObject* row = engine::World::Current().Instantiate(first, first->Parent());
            if (!row) break;
            if (auto* r = row->GetComponent<engine::ui::RectTransform>(); r && rt)
                r->anchoredPosition =
                    rt->anchoredPosition - engine::Vector2(0, rowHeight * static_cast<float>(i));
            rows_.push_back(row);
        }
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        engine::GameObject* row = rows_[i].Get();
        if (!row) continue;
        const bool shown = i < ranked.size();
        // Spare rows are hidden, not destroyed, so a later call with more entries can show them
        // again.
        row->SetActive(shown);
        if (!shown) continue;
        const RunStats::Row& r = *ranked[i];
        if (auto* swatch = ImageOf(row, "swatch")) swatch->color = RankColour(static_cast<int>(i));
        if (auto* icon = ImageOf(row, "icon")) {
            icon->sprite = r.record ? r.record->upgradeIcon : std::string();
            // Rows without a breath (the sword, the lasting effects, the burst) show their swatch alone.
            icon->color.a = r.record ? 1.0f : 0.0f;
        }
        if (auto* t = TextOf(row, "name")) t->text = RunStats::RowName(r);
        if (auto* t = TextOf(row, "damage")) t->text = ShortNumber(r.damage);
        if (auto* t = TextOf(row, "share")) {
            // Each share is rounded on its own: three equal rows show 33% each, 99% together.
            const int percent = static_cast<int>(std::lround(100.0 * static_cast<double>(r.damage) / total));
            t->text = std::to_string(percent) + "%";
        }
        if (auto* t = TextOf(row, "kills")) t->text = ShortNumber(r.kills);
        if (auto* t = TextOf(row, "hits")) t->text = ShortNumber(r.hits);
    }

    engine::ui::LineChart* c = chart.Get();
    if (!c) return;
    // One point per bucket the run lasted, at least two so a short run still draws a line. The last
    // bucket is rarely whole: it shows its rate over the part the run filled, or goes when that part
    // is too short to say anything.
    const float seconds = std::max(runSeconds, 0.0f);
    const float span = stats.BucketSeconds();
    // With a 30 s bucket, a 65 s run has 3 buckets, the last filled for 5 s, so its damage is
    // scaled by 6. A 61 s run fills the third for only 1 s, so it is dropped and the second, a
    // whole one, ends the chart unscaled. A 10 s run is raised to 2 buckets; filled is then
    // negative and nothing is scaled.
    int buckets = std::clamp(static_cast<int>(std::ceil(seconds / span)), 2, RunStats::kMaxBuckets);
    float lastScale = 1;
    const float filled = seconds - static_cast<float>(buckets - 1) * span;
    if (filled > 0 && filled < span) {
        if (filled >= 2)
            lastScale = span / filled;
        else if (buckets > 2)
            --buckets;
    }
    // Reads `buckets` after any drop above, so the scale falls on the last bucket drawn.
    auto rate = [&](const RunStats::Row& row, int b) {
        const float v = static_cast<float>(row.buckets[static_cast<size_t>(b)]);
        return b == buckets - 1 ? v * lastScale : v;
    };
    const size_t lines = std::min<size_t>(ranked.size(), kRows);
    // Taken over the scaled rates, so a raised last point still fits. Starting at 1 keeps the
    // chart's top above zero when there is no damage.
    float peak = 1;
    for (size_t i = 0; i < lines; ++i)
        for (int b = 0; b < buckets; ++b)
            peak = std::max(peak, rate(*ranked[i], b));
    std::vector<float> values(static_cast<size_t>(buckets));
    // Reset first, so lines from an earlier call with more entries do not stay behind.
    c->SetSeriesCount(0);
    // The first-ranked line is drawn last, on top.
    for (size_t k = lines; k-- > 0;) {
        for (int b = 0; b < buckets; ++b)
            values[static_cast<size_t>(b)] = rate(*ranked[k], b);
        // The series order is reversed but the ink follows the rank: with three lines, rank 2
        // becomes series 0 and rank 0 becomes series 2, each still matching its swatch.
        c->SetSeries(lines - 1 - k, RankColour(static_cast<int>(k)), values);
    }
    c->top = peak;
    if (engine::ui::Text* t = chartEndText.Get()) t->text = MinutesSeconds(seconds);
    // A run in which nothing was hit has no top to name.
    if (engine::ui::Text* t = chartPeakText.Get(); t && lines == 0)
        t->text.clear();
    else if (t)
        t->text = ShortNumber(static_cast<int64_t>(peak)) + Preferences::Text(" / ", " per ") +
                  (stats.BucketSeconds() < 60 ? std::to_string(static_cast<int>(stats.BucketSeconds())) +
                                                    Preferences::Text("秒", " s")
                                              : MinutesSeconds(stats.BucketSeconds()));
}

void GameSettlePanel::Start() {
    // A manager that is absent counts as zero in the texts. The values are read once, here, so the
    // run's figures and its record result must be settled before this panel starts.
    const GameManager* gm = GameManager::instance.Get();
    const TempDataManager* tm = TempDataManager::instance.Get();
    const MoneyManager* money = MoneyManager::instance.Get();
    const float seconds = gm ? gm->gameTimer : 0;
    if (engine::ui::Text* text = contentText.Get())
        text->text = SettlementText(seconds, tm ? tm->killMonsterCount : 0, money ? money->featherCount : 0);
    if (engine::ui::Text* text = levelText.Get()) {
        const PlayerLevelController* levels = PlayerLevelController::instance.Get();
        text->text =
            Preferences::Text("达到等级：", "Level reached: ") + std::to_string(levels ? levels->level : 0);
        // A run that is now the best of its character and level says so, in the seal's ink.
        if (RunRecords::LastEnd() == RunRecords::EndResult::Beaten)
            text->text +=
                Preferences::Text("\n<color=#9c5a10>新纪录！</color>", "\n<color=#9c5a10>New best!</color>");
        else if (RunRecords::LastEnd() == RunRecords::EndResult::First)
            text->text += Preferences::Text("\n<color=#9c5a10>首次纪录</color>",
                                            "\n<color=#9c5a10>First record</color>");
    }
    // Without a game manager there are no statistics, and the table and chart stay as the prefab
    // has them.
    if (gm) ShowStats(gm->runStats, seconds);
}

} // namespace game
