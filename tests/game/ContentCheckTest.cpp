#include "game/tools/ContentCheck.h"
#include "ContentCopy.h"
#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/breath/BreathBase.h"
#include "game/breath/BreathController.h"
#include "game/breath/BreathFamily.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/ContentKeys.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/scenario/Scenario.h"
#include "game/tools/BreathCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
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
             // a breath record that nothing fires, nothing unlocks and no family frames (every type from
             // water to
             // blood has its family, so one beyond them)
             "[rule] UpgradeDataSOs/mist 9.json: no breath in the breath holder answers to this record",
             "[rule] UpgradeDataSOs/mist 9.json: no path unlocks this breath",
             "[rule] UpgradeDataSOs/mist 9.json: breath type 7 has no family table",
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

// Each file the game needs, taken away, is named: the scenes, the boss and its burst, panels the
// code opens, sounds, sprites named by a scene, a template or the code, a nested template, the
// order the offers draw in. (A check that reads only what is there passes each of these as "all
// content holds".)
TEST(ContentCheckTest, EveryFileTheGameNeedsIsMissedByName) {
    engine::SetLogQuiet(true);
    gametest::ContentCopy copy;
    const struct {
        const char* file;
        const char* named;
    } cases[] = {
        {"Scenes/game.json", "[missing] Scenes/game.json: the game loads this scene"},
        {"Scenes/title.json", "[missing] Scenes/title.json"},
        {"Prefab/Monster/boss1 drum demon.json", "Prefab/Monster/boss1 drum demon"},
        {"Prefab/bullet/bossDeadBullet.json", "[missing] Prefab/Bullet/bossDeadBullet.json: the code clones"},
        {"Prefab/UI/pausePanel.json", "[missing] Prefab/UI/pausePanel.json"},
        {"Prefab/UI/gameLosePanel.json", "[missing] Prefab/UI/gameLosePanel.json"},
        {"Prefab/baseAttackBullet/swordSlash.json", "Prefab/baseAttackBullet/swordSlash"},
        {"Prefab/UI/libraryPanel.json", "Prefab/UI/libraryPanel"},
        {"Audio/click1.ogg", "'click1'"},
        {"Sprites/UI/pause.svg", "names 'Sprites/UI/pause'"},
        {"Sprites/Effect/bossBurstSeal.svg", "[ref] Prefab/bullet/bossDeadBullet.json: 'bossDeadBullet' "
                                             "(SpriteRenderer.sprite) names 'Sprites/Effect/bossBurstSeal'"},
        {"Sprites/UI/joystickBase.svg", "[missing] Sprites/UI/joystickBase.svg: the code draws"},
        {"UpgradeDataSOs/_order.json", "[missing] UpgradeDataSOs/_order.json"},
    };
    for (const auto& c : cases) {
        copy.TakeAway(c.file);
        int problems = 0;
        const std::string report = copy.Check(problems);
        copy.PutBack(c.file);
        EXPECT_GT(problems, 0) << c.file;
        EXPECT_NE(report.find(c.named), std::string::npos) << c.file << "\n--- report:\n" << report;
        EXPECT_EQ(report.find("all content holds"), std::string::npos) << c.file;
    }
    engine::SetLogQuiet(false);
}

// The files nothing names are listed apart, and do not count as problems.
TEST(ContentCheckTest, FilesNothingNamesAreListed) {
    engine::SetLogQuiet(true);
    gametest::ContentCopy copy;
    std::filesystem::copy_file(copy.root / "Sprites/UI/pause.svg", copy.root / "Sprites/UI/stray.svg");
    int problems = 0;
    const std::string report = copy.Check(problems);
    engine::SetLogQuiet(false);
    EXPECT_EQ(problems, 0) << report;
    const size_t list = report.find("files nothing names:");
    ASSERT_NE(list, std::string::npos) << report;
    EXPECT_NE(report.find("\n  Sprites/UI/stray.svg\n", list), std::string::npos) << report;
    for (const char* named : {"Sprites/UI/pause.svg", "Prefab/UI/libraryPanel.json", "Audio/blood/1.ogg",
                              "Prefab/Monster/m1 lesser demon.json", "UpgradeDataSOs/water 1.json"})
        EXPECT_EQ(report.find(std::string("  ") + named + "\n", list), std::string::npos) << named;
}

// The code's fixed keys are listed in one catalog, which the check reads: every template path or
// sprite key written in the code must be in it (or be a breath family's own), so a new clone
// cannot slip past the check.
TEST(ContentCheckTest, EveryKeyTheCodeWritesIsInTheCatalog) {
    std::set<std::string> known;
    for (const char* k : game::keys::kTemplates)
        known.insert(k);
    for (const char* k : game::keys::kSprites)
        known.insert(k);
    for (const char* k : game::keys::kListedFolders)
        known.insert(k);
    for (const game::BreathFamily* f : game::BreathFamilies()) {
        known.insert(f->frameSprite);
        for (const game::BreathEntry& b : f->breaths)
            known.insert(std::string(b.bulletKey));
    }
    const std::regex literal(R"re("((?:Prefab|Sprites)/[A-Za-z0-9 _]+(?:/[A-Za-z0-9 _]+)*)")re");
    const std::regex slash(R"re(SpawnAttackBullet\([^,]+,\s*"([^"]+)"\))re");
    int files = 0;
    for (const char* layer : {"game", "platform", "app"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(std::string(GAME_SOURCE_DIR) + "/" + layer)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            if (entry.path().filename() == "ContentKeys.h") continue;
            ++files;
            std::ifstream in(entry.path());
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it)
                EXPECT_TRUE(known.count((*it)[1])) << entry.path() << " writes " << (*it)[1];
            for (std::sregex_iterator it(text.begin(), text.end(), slash), end; it != end; ++it)
                EXPECT_TRUE(known.count("Prefab/baseAttackBullet/" + (*it)[1].str()))
                    << entry.path() << " spawns " << (*it)[1];
        }
    EXPECT_GT(files, 100);
}

namespace {
// A breath class copied from water 1, its key kept, and never listed in a family's table.
class StrayBreath : public game::BreathBase {
public:
    GAME_BREATH(StrayBreath, "water 1", "Prefab/Bullet/waterOneBullet")
};
GAME_REGISTER_COMPONENT(StrayBreath);
} // namespace

TEST(ContentCheckTest, ACopiedBreathClassThatKeptItsKeyIsRefused) {
    engine::SetLogQuiet(true);
    game::Scenario scenario;
    engine::ContentStore& store = scenario.Content();
    engine::GameObject* holder = scenario.World().CreateGameObject("breathHolder");
    holder->SetActive(false); // as the check sees a scene: built, not woken
    holder->AddComponent<game::BreathController>();
    scenario.World().CreateGameObject("stray", holder)->AddComponent<StrayBreath>();
    game::BreathCheck check;
    check.Collect("Scenes/game.json", holder);
    const auto upgrades = store.LoadAll<game::UpgradeDataSO>(game::UpgradeDataSO::kFolder);
    const auto characters = store.LoadAll<game::CharacterDataSO>(game::CharacterDataSO::kFolder);
    const auto tree = store.LoadAll<game::UpgradeTreeDataSO>(game::UpgradeTreeDataSO::kFolder);
    std::string report;
    check.Check(store, {upgrades, characters, tree},
                [&](const char* kind, const std::string& file, const std::string& why) {
                    report += std::string("[") + kind + "] " + file + ": " + why + "\n";
                });
    engine::SetLogQuiet(false);
    EXPECT_NE(
        report.find("[rule] Scenes/game.json: breath 'breathHolder/stray': StrayBreath answers to 'water 1', "
                    "which the water family's table gives to WaterBreathOne, and is in no table itself"),
        std::string::npos)
        << report;
}
