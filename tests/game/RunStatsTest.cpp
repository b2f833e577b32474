// The run's figures per breath: every point of damage the monsters take is credited to the breath,
// attack or effect that dealt it, a seeded run counts the same twice, and the timeline folds
// instead of growing.

#include "game/manager/RunStats.h"
#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "game/breath/BreathFamily.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/GameManager.h"
#include "game/manager/TempDataManager.h"
#include "game/save/Preferences.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <numeric>

using namespace game;

namespace {

struct Figures {
    std::vector<std::tuple<std::string, int64_t, int32_t, int32_t>> rows; // key, damage, kills, hits
    std::string line;
    bool operator==(const Figures&) const = default;
};

} // namespace

TEST(RunStats, EveryBreathsDamageAddsUpToWhatTheMonstersTookAndASeededRunCountsTheSameTwice) {
    struct Restore {
        engine::LaunchOptions saved = engine::LaunchOptions::Current();
        ~Restore() { engine::LaunchOptions::Current() = saved; }
    } restore;
    auto& options = engine::LaunchOptions::Current();
    // A short level, so the demon king's burst lands too, and every breath of every family.
    options.debugSwitches = {"shortLevel"};
    options.breathLevels.clear();
    for (const BreathFamily* family : BreathFamilies())
        for (const BreathEntry& breath : family->breaths)
            options.breathLevels.emplace_back(std::string(breath.key), 3);
    const size_t breaths = options.breathLevels.size();

    auto run = [&]() {
        engine::Random::Seed(1);
        Scenario scenario;
        EXPECT_TRUE(scenario.Load("game"));
        scenario.RunSeconds(60);
        Figures f;
        const GameManager* gm = GameManager::instance.Get();
        const TempDataManager* tm = TempDataManager::instance.Get();
        EXPECT_TRUE(gm && tm);
        if (!gm || !tm) return f;
        const RunStats& stats = gm->runStats;
        EXPECT_GT(stats.LifeTaken(), 0);
        EXPECT_EQ(stats.TotalDamage(), stats.LifeTaken()) << "damage that no row counted";
        EXPECT_EQ(stats.Rows()[RunStats::kUnknown].damage, 0) << "hits from a path that names no source";
        const int64_t kills =
            std::accumulate(stats.Rows().begin(), stats.Rows().end(), int64_t{0},
                            [](int64_t sum, const RunStats::Row& r) { return sum + r.kills; });
        EXPECT_EQ(kills, tm->killMonsterCount);
        EXPECT_LE(stats.Rows().size(), RunStats::kFirstBreath + breaths) << "one row per breath that fired";
        EXPECT_EQ(gm->thisGameState, GameManager::GameState::Win);
        EXPECT_GT(stats.Rows()[RunStats::kBurst].damage, 0) << "the demon king's burst has its row";
        int dealing = 0;
        for (const RunStats::Row& row : stats.Rows()) {
            EXPECT_GE(row.hits, row.kills) << row.key;
            if (row.source >= RunStats::kFirstBreath && row.damage > 0) ++dealing;
            const int64_t overTime = std::accumulate(row.buckets.begin(), row.buckets.end(), int64_t{0});
            EXPECT_EQ(overTime, row.damage) << "the timeline holds every hit of " << row.key;
            f.rows.emplace_back(row.key, row.damage, row.kills, row.hits);
        }
        EXPECT_GE(dealing, 6) << "breaths of several families dealt damage";
        EXPECT_LE(stats.BucketsUsed(), static_cast<int>(gm->gameTimer / RunStats::kBucketSeconds) + 1);
        f.line = RunSummaryLine();
        return f;
    };
    const Figures first = run();
    EXPECT_EQ(run(), first);
}

TEST(RunStats, ALongRunFoldsItsTimelineAndKeepsEveryPoint) {
    RunStats stats;
    const int16_t a = stats.SourceFor("water 1", nullptr);
    EXPECT_EQ(stats.SourceFor("water 1", nullptr), a) << "a breath keeps its row";
    const int16_t b = stats.SourceFor("beast 2", nullptr);
    EXPECT_NE(a, b);
    // Two hours of a hit a second.
    for (int s = 0; s < 7200; ++s)
        stats.Add(s % 2 ? a : b, 10, s % 7 == 0, static_cast<float>(s));
    EXPECT_EQ(stats.TotalDamage(), 72000);
    EXPECT_EQ(stats.BucketSeconds(), 40.0f) << "folded twice";
    EXPECT_EQ(stats.BucketsUsed(), 180);
    const auto& row = stats.Rows()[static_cast<size_t>(a)];
    EXPECT_EQ(row.buckets[0], 200) << "20 of the first 40 seconds";
    EXPECT_EQ(std::accumulate(row.buckets.begin(), row.buckets.end(), int64_t{0}), row.damage);
    // A time that is no time lands in the first bucket; a source that is no row counts as unknown.
    stats.Add(a, 1, false, std::numeric_limits<float>::quiet_NaN());
    stats.Add(999, 5, false, 1);
    EXPECT_EQ(stats.Rows()[RunStats::kUnknown].damage, 5);
    std::vector<const RunStats::Row*> ranked;
    stats.RankedInto(ranked);
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0]->key, "water 1");
    EXPECT_EQ(ranked[2]->source, RunStats::kUnknown);
}

// A row names the breath alone in either language; the icon beside it shows the family.
TEST(RunStats, ARowNamesTheBreathWithoutItsFamily) {
    auto record = std::make_shared<UpgradeDataSO>();
    record->upgradeNameCH = "水·涟漪斩";
    record->upgradeName = "Water: Ripple Slash";
    RunStats stats;
    const RunStats::Row& row = stats.Rows()[static_cast<size_t>(stats.SourceFor("water 1", record))];
    EXPECT_EQ(RunStats::RowName(row), "涟漪斩");
    Preferences::Current().language = "en";
    EXPECT_EQ(RunStats::RowName(row), "Ripple Slash");
    Preferences::Current() = Preferences{};
    EXPECT_EQ(RunStats::RowName(stats.Rows()[RunStats::kBurn]), "灼烧");
}
