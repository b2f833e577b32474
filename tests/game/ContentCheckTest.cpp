/*
 * Runs the content check over two content folders and looks at its problem count and written
 * report. The shipped folder must give no problems, while a broken fixture must give a line for
 * each planted fault.
 */
#include "game/tools/ContentCheck.h"
#include "engine/ContentStore.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(ContentCheckTest, ShippedContentHolds) {
    // The log is silenced just for the check and turned back on before the expectations run.
    engine::SetLogQuiet(true);
    engine::ContentStore store{std::string(GAME_SOURCE_DIR) + "/content"};
    std::ostringstream out;
    int problems = game::RunContentCheck(store, out);
    engine::SetLogQuiet(false);
    // Prints the whole report on failure, so the offending file is named in the test output.
    EXPECT_EQ(problems, 0) << out.str();
}

// One run has to report all these faults, so the check must carry on after a file that fails to
// load.
TEST(ContentCheckTest, BrokenContentIsReportedWithFileAndReason) {
    engine::SetLogQuiet(true);
    engine::ContentStore store{TEST_FIXTURE_DIR "/content_broken"};
    std::ostringstream out;
    int problems = game::RunContentCheck(store, out);
    engine::SetLogQuiet(false);
    const std::string report = out.str();
    // The exact count is left open; the lines below matter. They are matched as substrings, so a
    // message may go on after the quoted part.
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
