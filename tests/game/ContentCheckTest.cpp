#include "game/tools/ContentCheck.h"
#include "engine/ContentStore.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ContentCheckTest, ShippedContentHolds) {
    engine::SetLogQuiet(true);
    engine::ContentStore store{std::string(GAME_SOURCE_DIR) + "/content"};
    std::ostringstream out;
    int problems = game::RunContentCheck(store, out);
    engine::SetLogQuiet(false);
    EXPECT_EQ(problems, 0) << out.str();
}

TEST(ContentCheckTest, BrokenContentIsReportedWithFileAndReason) {
    engine::SetLogQuiet(true);
    engine::ContentStore store{TEST_FIXTURE_DIR "/content_broken"};
    std::ostringstream out;
    int problems = game::RunContentCheck(store, out);
    engine::SetLogQuiet(false);
    const std::string report = out.str();
    EXPECT_GT(problems, 0);
    for (const char* line : {
             "[rule] LevelDataSOs/01 level one.json: wave 1 (50 s) does not come after",
             "[monster] LevelDataSOs/01 level one.json: bossMonsterName: no monster template "
             "'Prefab/Monster/no such boss'",
             "[rule] CharacterDataSOs/01 tan.json: breath 'water 99' is not a breath record",
             "[load] RelicDataSOs/bad.json:",
             "[rule] UpgradeTreeDataSOs/c3 demon mark level reduce.json: levelMax must stay below 7",
             "[rule] UpgradeTreeDataSOs/c3 demon mark level reduce.json: shows 2 per level but its effect is "
             "1",
             "[rule] CharacterDataSOs/02 qi.json: missing",
             "Scenes/game.json",
             "GameManagr",
             "[rule] Prefab/breathHolder.json: breath 'breathHolder/made up': breathName 'water 99' is not "
             "the key",
             "[rule] Prefab/breathHolder.json: breath 'breathHolder/made up' has no upgradeDataSO",
             "[rule] Prefab/breathHolder.json: breath 'breathHolder/made up': no bullet template "
             "'Prefab/Bullet/nothing'",
             "[sound] Audio/hit: no clip for the sound 'hit'",
             "[sound] Audio/blood: the clip folder holds no clip to draw from",
             "[sound] Scenes/game.json: no music 'Audio/Music/none'",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n--- report:\n" << report;
}

TEST(ContentCheckTest, BreathsThatDisagreeWithTheirClassFamilyOrHolderAreRefused) {
    // A small content folder whose breaths break each rule that would otherwise leave a breath
    // silent, following another breath's level, or drawn in the wrong family's colours.
    engine::SetLogQuiet(true);
    engine::ContentStore store{TEST_FIXTURE_DIR "/content_breaths"};
    std::ostringstream out;
    game::RunContentCheck(store, out);
    engine::SetLogQuiet(false);
    const std::string report = out.str();
    for (const char* line : {
             // a copied class that kept its key, and a scene that names a breath by another key
             "[rule] Scenes/game.json: breath 'breathHolder/copied': WaterBreathOne answers to 'water 1' but "
             "its upgradeDataSO is 'water 2', another breath's record",
             "[rule] Scenes/game.json: breath 'breathHolder/renamed': breathName 'water 1', but "
             "WaterBreathTwo "
             "answers to 'water 2'",
             // a bullet of another family than its breath's
             "[rule] Prefab/Bullet/waterOneBullet.json: bullet 'spark' is of breath type 1 but its breath "
             "'water 1' is of type 0",
             // a breath record that nothing fires, nothing unlocks and no family frames
             "[rule] UpgradeDataSOs/fire 9.json: no breath in the breath holder answers to this record",
             "[rule] UpgradeDataSOs/fire 9.json: no path unlocks this breath",
             "[rule] UpgradeDataSOs/fire 9.json: breath type 3 has no family table",
             "[sprite] the water family's table: no frame sprite 'Sprites/UI/cellFrame water'",
             // an overall upgrade copied from another type's that kept its type
             "[rule] BreathOverallUpgradeDataSOs/water 01 damage.json: must be of breath type 0, as its key "
             "says",
             // buttons whose operation is not there
             "[rule] Prefab/UI/panel.json: 'panel' calls 'NoSuchButtonClick', an operation that does not "
             "exist",
             "[rule] Prefab/UI/panel.json: 'panel' calls 'ResumeButtonClick' of PausePanel, which its target "
             "does not carry",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n--- report:\n" << report;
    // The breaths that agree are not named.
    EXPECT_EQ(report.find("UpgradeDataSOs/water 2.json: no breath in the breath holder"), std::string::npos)
        << report;
    EXPECT_EQ(report.find("UpgradeDataSOs/water 1.json: no path"), std::string::npos) << report;
}
