// Every panel of both scenes, opened as a player opens it, in Chinese and in English, drawn once at
// the default 540 x 960 window with the game's own font and walked (PanelWalk.h): its texts must fit
// their frames, and its controls and texts must keep the phone's thumb and eye sizes.
//
// A new panel joins by one line in kPanels: a name, its scene, and how to open it; a new template
// that shows a text also names that case in kTemplateCases. Set PANEL_SHOTS to a folder to keep a
// PNG of every panel walked (PANEL_SHOTS=/tmp/p ctest -R PanelFit), and PANEL_WALK_DUMP=1 to print
// every text walked with its box and frame. The offer panels are walked once more with every record
// their cells can show (OfferCellFit, below), since a seeded draw shows only three.

#include "../game/SaveTestSupport.h"
#include "PanelWalk.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/TextDrawer.h"

#include "engine/LaunchOptions.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/breath/BreathController.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/save/GameFile.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/save/RunRecords.h"
#include "game/scenario/SampleFight.h"
#include "game/scenario/Scenario.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/choice/BreathOverallUpgradeContainer.h"
#include "game/ui/choice/BreathOverallUpgradePanel.h"
#include "game/ui/choice/RelicChooseContainer.h"
#include "game/ui/choice/RelicChoosePanel.h"
#include "game/ui/choice/UpgradeChoosePanel.h"
#include "game/ui/choice/UpgradeContainer.h"
#include "game/ui/title/KeptRunPanel.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/library/BreathLibraryPanel.h"
#include "game/ui/title/library/LibraryPanel.h"
#include "game/ui/title/training/TrainingCharacterChooseContainer.h"
#include "game/ui/title/training/TrainingPanel.h"
#include "game/ui/title/upgradeTree/UpgradeTreeContainer.h"
#include "game/ui/title/upgradeTree/UpgradeTreePanel.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"
#include "game/util/Prefabs.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace game;

namespace {

// A save far into the game: everything unlocked, feathers to spend, a character in training, the
// tree half bought, breaths and relics known, and new things marked.
GameFile LateSave() {
    GameFile f;
    f.roundIndex = 40;
    f.featherCount = 98765;
    f.unlockedCharacterList = {"01 tan", "02 qi", "03 zhu", "04 dou"};
    f.unlockedLevelList = {"01 level one", "02 level two", "03 level three"};
    f.currentCharacter = "02 qi";
    f.currentLevel = "03 level three";
    f.trainingCharacterList = {"04 dou"};
    f.remindStuffList = {"03 zhu", "02 level two"};
    f.upgradeTreeBranchList = {{"a1 life max", 3},
                               {"d1 unlock qi", 1},
                               {"b1 attack speed", 5},
                               {"c2 life heal", 1},
                               {"d2 unlock level two", 1},
                               {"c1 additional dmg", 2},
                               {"a3 additional experience", 1},
                               {"d3 unlock zhu", 1},
                               {"c5 crit chance additional", 1}};
    f.unlockedBreathList = {"water 1", "water 2",     "water 3",     "water 4", "water 5",
                            "water 6", "lightning 1", "lightning 2", "beast 1"};
    f.pickedRelicList = {"01 vorthan emblem", "02 sun of the kelmar"};
    return f;
}

enum class SceneName { Title, Game };

struct PanelCase {
    const char* name;
    SceneName scene;
    std::function<void(GameFile&)> save; // changes a fresh save before the scene loads
    std::function<void(Scenario&)> open; // opens the panel in the loaded scene
    double settle = 0.8;                 // seconds until it stands still (pop-ins, delays)
};

TitleCanvas& Title() {
    return *TitleCanvas::instance.Get();
}
GameManager& Run() {
    return *GameManager::instance.Get();
}

void Late(GameFile& f) {
    f = LateSave();
}
void Fresh(GameFile&) {}
void AllCharacters(GameFile& f) {
    f.unlockedCharacterList = {"01 tan", "02 qi", "03 zhu", "04 dou"};
}

void OpenTrainingChooser(Scenario& s) {
    Title().TrainingButtonClick();
    s.RunSeconds(0.2); // the house fills itself when it first shows
    TrainingPanel::instance.Get()->OpenChooseTrainingCharacterPanel();
}

std::shared_ptr<const CharacterDataSO> Character(const char* key) {
    return engine::ContentStore::Current()->Load<CharacterDataSO>(std::string("CharacterDataSOs/") + key);
}
std::shared_ptr<const LevelDataSO> Level(const char* key) {
    return engine::ContentStore::Current()->Load<LevelDataSO>(std::string("LevelDataSOs/") + key);
}

// The last character of the chooser goes to the training house.
void SendToTraining(Scenario& s) {
    OpenTrainingChooser(s);
    s.RunSeconds(0.5);
    std::vector<TrainingCharacterChooseContainer*> cells;
    TrainingPanel::instance.Get()->gameObject()->GetComponentsInChildren(cells);
    if (!cells.empty()) TrainingPanel::instance.Get()->ChooseTrainingContainer(cells.back());
}

// A run's figures with the longest breath names and the widest numbers, for the settlement's table.
void FillRunFigures() {
    RunStats& stats = Run().runStats;
    const char* keys[] = {"lightning 3", "lightning 5", "water 8", "lightning 7", "water 6"};
    for (int i = 0; i < 5; ++i) {
        const int16_t source = stats.SourceFor(keys[i], engine::ContentStore::Current()->Load<UpgradeDataSO>(
                                                            std::string("UpgradeDataSOs/") + keys[i]));
        for (int hit = 0; hit < 12000 - 2000 * i; ++hit)
            stats.Add(source, 400 - 60 * i, hit % 2 == 0, static_cast<float>(hit % 600));
    }
}

// A best run of every character on every level with the widest figures, and recordings that are
// missing, damaged or kept, for the Records screen.
void WriteRecords() {
    engine::PrefStore* store = engine::PrefStore::Current();
    if (!store) return;
    RunRecords records;
    const char* characters[] = {"01 tan", "02 qi", "03 zhu", "04 dou"};
    const char* levels[] = {"01 level one", "02 level two", "03 level three"};
    for (const char* c : characters)
        for (const char* l : levels) {
            BestRun run;
            run.character = c;
            run.level = l;
            run.won = (c[1] + l[1]) % 2 == 0;
            run.seconds = 3599;
            run.kills = 99999;
            run.levelReached = 99;
            run.date = "2027-12-31";
            run.replayKey = RunRecords::ReplayKeyFor(c, l);
            records.Offer(run);
        }
    store->SetString(RunRecords::kKey, records.ToJsonText());
    store->SetString(RunRecords::ReplayKeyFor("01 tan", "01 level one"), "not a recording");
}

const PanelCase kPanels[] = {
    // ---- the title scene ----
    {"TitleFresh", SceneName::Title, Fresh, [](Scenario&) {}},
    {"TitleLate", SceneName::Title, Late, [](Scenario&) {}},
    {"UpgradeTreeFresh", SceneName::Title, Fresh, [](Scenario&) { Title().UpgradeButtonClick(); }},
    {"UpgradeTreeLate", SceneName::Title, Late, [](Scenario&) { Title().UpgradeButtonClick(); }},
    {"UpgradeTreeTooFewFeathers", SceneName::Title, Fresh,
     [](Scenario& s) {
         Title().UpgradeButtonClick();
         s.RunSeconds(0.5);
         UpgradeTreePanel::instance.Get()->upgradeTreeContainerList.front()->OnPointerDown();
     },
     0.3},
    {"TrainingHouse", SceneName::Title, Fresh, [](Scenario&) { Title().TrainingButtonClick(); }},
    {"TrainingChooser", SceneName::Title, AllCharacters, [](Scenario& s) { OpenTrainingChooser(s); }},
    {"TrainingHouseBusy", SceneName::Title, AllCharacters, [](Scenario& s) { SendToTraining(s); }},
    {"TitleTraining", SceneName::Title, AllCharacters,
     [](Scenario& s) {
         SendToTraining(s);
         s.RunSeconds(0.5);
         Title().BackToTitlePanel();
     }},
    {"LibraryBreaths", SceneName::Title, Late, [](Scenario&) { Title().LibraryButtonClick(); }},
    {"LibraryLightning", SceneName::Title, Late,
     [](Scenario& s) {
         Title().LibraryButtonClick();
         s.RunSeconds(0.2); // the library fills itself when it first shows
         BreathLibraryPanel::instance.Get()->ChangeCurrentBreathType(BreathType::Lightning);
     }},
    {"LibraryRelics", SceneName::Title, Late,
     [](Scenario& s) {
         Title().LibraryButtonClick();
         s.RunSeconds(0.2);
         Title().libraryPanel.Get()->GetComponent<LibraryPanel>()->ChangePanel(1);
     }},
    {"Options", SceneName::Title, Fresh, [](Scenario&) { Title().OptionsButtonClick(); }},
    {"RecordsEmpty", SceneName::Title, Fresh, [](Scenario&) { Title().RecordsButtonClick(); }},
    {"Records", SceneName::Title, AllCharacters,
     [](Scenario&) {
         WriteRecords();
         Title().RecordsButtonClick();
     }},
    {"AnnounceCharacter", SceneName::Title, Fresh,
     [](Scenario&) {
         UnlockNewStuffPanel::NewUnlockNewStuffPanel()->AddNewUnlockCharacter(Character("04 dou"));
     }},
    {"AnnounceLevel", SceneName::Title, Fresh,
     [](Scenario&) {
         UnlockNewStuffPanel::NewUnlockNewStuffPanel()->AddNewUnlockLevel(Level("03 level three"));
     }},
    {"AnnounceTraining", SceneName::Title,
     [](GameFile& f) {
         f.trainingResultList = {"lightning 7", "water 10"};
     },
     [](Scenario&) { Title().TrainingButtonClick(); }},
    {"SaveProblem", SceneName::Title, Fresh,
     [](Scenario&) {
         GameFileManager::instance->recoveryNotice =
             "存档已损坏且无可读备份：已重新开始（损坏的存档已另存）\n文件夹：/home/a-rather-long-user-name/"
             ".local/share/inkbreath/BreathRoad\n原因：\"featherCount\" has the wrong type";
     }},
    {"KeptRun", SceneName::Title, Late,
     [](Scenario&) {
         // The longest names of the content and a run of over an hour.
         engine::ReplayHeader h;
         h.character = "04 dou";
         h.level = "03 level three";
         std::vector<engine::ReplayFrame> frames(1);
         frames[0].frameTime = 3725;
         KeptRunPanel::NewKeptRunPanel(h, frames);
     }},
    // ---- the game scene ----
    {"Hud", SceneName::Game, Late, [](Scenario&) {}},
    {"HudFull", SceneName::Game, Late,
     [](Scenario&) {
         // Six breaths in the row, at several levels, and relics, elements and their counts beside.
         UpgradeManager& upgrades = *UpgradeManager::instance.Get();
         for (const char* key : {"water 1", "water 1", "water 1", "water 2", "water 6", "lightning 1",
                                 "lightning 2", "beast 1"})
             upgrades.AddUpgrade(key);
         RelicManager& relics = *RelicManager::instance.Get();
         engine::ContentStore& store = *engine::ContentStore::Current();
         for (const auto& relic : store.LoadAll<RelicDataSO>(RelicDataSO::kFolder))
             for (int i = 0; i < 3; ++i)
                 relics.AddRelicDataSO(relic);
     }},
    {"AttractCaption", SceneName::Game, Fresh, [](Scenario&) { Prefabs::Clone("Prefab/UI/attractCaption"); }},
    {"ReplayCaption", SceneName::Game, Fresh, [](Scenario&) { Prefabs::Clone("Prefab/UI/replayCaption"); }},
    {"DemonMarks", SceneName::Game, Late, [](Scenario&) { Run().ActiveDemonMarks(); }},
    {"OfferUpgrades", SceneName::Game, Late, [](Scenario&) { StartSample("upgrades"); }, 2.6},
    {"OfferRelics", SceneName::Game, Late, [](Scenario&) { StartSample("relics"); }, 2.6},
    {"OfferOverall", SceneName::Game, Late, [](Scenario&) { StartSample("overall"); }, 2.6},
    {"Pause", SceneName::Game, Late, [](Scenario&) { GameCanvas::instance.Get()->PauseButtonClick(); }},
    {"Win", SceneName::Game, Late, [](Scenario&) { Run().GameWinEvent(); }},
    {"WinAnnounces", SceneName::Game, Fresh, [](Scenario&) { Run().GameWinEvent(); }, 1.4},
    {"Lose", SceneName::Game, Late, [](Scenario&) { Run().GameLose(); }},
    {"LoseWithFigures", SceneName::Game, Late,
     [](Scenario&) {
         FillRunFigures();
         Run().GameLose();
     }},
};

// Each interface template that shows a text, and a case above that opens it: a new template
// joins the walk with its own case (the test below fails until it has one).
const std::map<std::string, std::string> kTemplateCases = {
    {"attractCaption", "AttractCaption"},
    {"replayCaption", "ReplayCaption"},
    {"breathContainer", "HudFull"},
    {"breathLibraryContainer", "LibraryBreaths"},
    {"breathOverallUpgradePanel", "OfferOverall"},
    {"eventTextEffectContainer", "DemonMarks"},
    {"gameLosePanel", "Lose"},
    {"gameSettlePanel", "Win"},
    {"gameWinPanel", "Win"},
    {"keptRunPanel", "KeptRun"},
    {"libraryPanel", "LibraryBreaths"},
    {"optionsPanel", "Options"},
    {"pausePanel", "Pause"},
    {"recordsPanel", "Records"},
    {"recordsRow", "Records"},
    {"relicChoosePanel", "OfferRelics"},
    {"relicLibraryContainer", "LibraryRelics"},
    {"saveProblemPanel", "SaveProblem"},
    {"textSingle", "TitleTraining"},
    {"unlockNewStuffPanel", "AnnounceCharacter"},
    {"upgradeChoosePanel", "OfferUpgrades"},
};
// Panels whose known problems are still being fixed: "Panel/lang/rule". Such a case reports what it
// finds without failing, and fails once it is clean, so that its line is taken out.
const std::set<std::string> kKnownFailures = {
#include "PanelFitKnown.inc"
};

struct Param {
    const PanelCase* panel;
    const char* language;
};
void PrintTo(const Param& p, std::ostream* os) {
    *os << p.panel->name << " in " << p.language;
}

std::string ParamName(const ::testing::TestParamInfo<Param>& info) {
    return std::string(info.param.panel->name) + "_" + info.param.language;
}

std::vector<Param> AllParams() {
    std::vector<Param> out;
    for (const PanelCase& p : kPanels)
        for (const char* language : {"zh", "en"})
            out.push_back({&p, language});
    return out;
}

struct PanelFit : gametest::ScratchSaveFixture, ::testing::WithParamInterface<Param> {
    std::unique_ptr<Scenario> scenario;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::FrameRenderer> frame;
    engine::ui::UiDrawList list;

    void SetUp() override {
        ScratchSaveFixture::SetUp();
        engine::Random::Seed(3);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
    }
    void TearDown() override {
        if (scenario) engine::ui::EventSystem::Reset();
        scenario.reset();
        frame.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        Preferences::Reload();
        ScratchSaveFixture::TearDown();
    }
    void Draw() {
        engine::ui::UiSystem::UpdateLayout(scenario->World());
        engine::ui::UiSystem::CollectDrawList(scenario->World(), list);
        frame->Draw(scenario->World(), &list);
        SDL_RenderFlush(renderer);
    }
    // Loads the panel's scene on its save in `language`, opens the panel and draws it twice, so that
    // the measurer works at the window's scale.
    void Open(const PanelCase& panel, const std::string& language) {
        Preferences::Reload();
        Preferences::Current().language = language;
        Preferences::Save();
        GameFile save;
        panel.save(save);
        prefs->SetString("gameFile", save.ToJsonText());

        scenario = std::make_unique<Scenario>();
        engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Off; // the offers stay open
        frame = std::make_unique<platform::FrameRenderer>(renderer, scenario->Content());
        ASSERT_TRUE(frame->Text().HasFont()) << "the game's font (fonts-wqy-microhei) is needed to measure";
        ASSERT_TRUE(scenario->Load(panel.scene == SceneName::Title ? "title" : "game"));
        scenario->RunSeconds(1.5); // the scene opens from behind its mask
        panel.open(*scenario);
        scenario->RunSeconds(panel.settle);
        Draw();
        Draw();
    }
};

TEST_P(PanelFit, TextsFitAndControlsKeepThePhoneSizes) {
    const PanelCase& panel = *GetParam().panel;
    const std::string language = GetParam().language;
    ASSERT_NO_FATAL_FAILURE(Open(panel, language));

    if (const char* dir = std::getenv("PANEL_SHOTS")) {
        std::filesystem::create_directories(dir);
        const std::string file = std::string(dir) + "/" + panel.name + "-" + language + ".png";
        IMG_SavePNG(surface, file.c_str());
    }

    const platformtest::Walk walk = platformtest::WalkInterface(scenario->World());
    EXPECT_FALSE(walk.texts.empty()) << "nothing was walked";
    if (std::getenv("PANEL_WALK_DUMP"))
        for (const platformtest::WalkedText& t : walk.texts)
            std::printf("%s [%d] box %.0f,%.0f %.0fx%.0f in %s %.0f,%.0f %.0fx%.0f\n", t.path.c_str(),
                        t.fontSize, t.box.x, t.box.y, t.box.width, t.box.height, t.framePath.c_str(),
                        t.frame.x, t.frame.y, t.frame.width, t.frame.height);
    const struct {
        const char* rule;
        std::vector<std::string> problems;
    } rules[] = {{"fit", platformtest::FitProblems(walk)}, {"floor", platformtest::FloorProblems(walk)}};
    for (const auto& r : rules) {
        const std::string key = std::string(panel.name) + "/" + language + "/" + r.rule;
        std::string all;
        for (const std::string& p : r.problems)
            all += "\n  " + p;
        if (kKnownFailures.count(key)) {
            if (r.problems.empty())
                ADD_FAILURE() << key << " passes now: take it out of PanelFitKnown.inc";
            else
                std::printf("known, being fixed: %s:%s\n", key.c_str(), all.c_str());
            continue;
        }
        EXPECT_TRUE(r.problems.empty()) << key << ":" << all;
    }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelFit, ::testing::ValuesIn(AllParams()), ParamName);

// The offer panels above show what a seeded draw happens to give. Here one cell of each offer is
// filled with every record it can show in turn, at each step a player meets: a breath new, at
// 1 → 2 and at 7 → 8 (its top level); an element before and after a stack, with and without a
// breath of its type; an overall upgrade before and after one pick; every relic. Each must keep the
// fit and floor rules inside its cell.
struct OfferCellFit : PanelFit {
    static constexpr const char* kCell = "walkedCell"; // the cell's new name, to find its texts

    // The broken rules of the cell's texts, each line led by `what` was shown.
    std::vector<std::string> CellProblems(const std::string& what) {
        engine::ui::UiSystem::UpdateLayout(scenario->World());
        const platformtest::Walk walk = platformtest::WalkInterface(scenario->World());
        platformtest::Walk cell;
        for (const platformtest::WalkedText& t : walk.texts)
            if (t.path.find(kCell) != std::string::npos) cell.texts.push_back(t);
        if (cell.texts.empty()) return {what + ": the cell shows no text"};
        std::vector<std::string> out;
        for (const auto& rule : {platformtest::FitProblems(cell), platformtest::FloorProblems(cell)})
            for (const std::string& p : rule)
                out.push_back(what + ": " + p);
        return out;
    }
};

std::vector<Param> OfferParams() {
    std::vector<Param> out;
    for (const Param& p : AllParams())
        if (std::string_view(p.panel->name).starts_with("Offer")) out.push_back(p);
    return out;
}

TEST_P(OfferCellFit, EveryRecordFitsItsCellAtEveryStep) {
    const std::string panel = GetParam().panel->name;
    ASSERT_NO_FATAL_FAILURE(Open(*GetParam().panel, GetParam().language));
    engine::ContentStore& store = *engine::ContentStore::Current();
    std::vector<std::string> problems;
    auto check = [&](const std::string& what) {
        for (std::string& p : CellProblems(what))
            problems.push_back(std::move(p));
    };
    int shown = 0;

    if (panel == "OfferUpgrades") {
        UpgradeChoosePanel* offer = UpgradeChoosePanel::instance.Get();
        ASSERT_TRUE(offer && !offer->upgradeContainerList.empty() &&
                    offer->upgradeContainerList.front().Get());
        UpgradeContainer& cell = *offer->upgradeContainerList.front().Get();
        cell.gameObject()->name = kCell;
        UpgradeManager& upgrades = *UpgradeManager::instance.Get();
        RelicManager& relics = *RelicManager::instance.Get();
        const auto records = store.LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder);
        for (const int32_t level : {0, 1, 7}) {
            for (const auto& record : records) {
                if (record->thisUpgradeType == UpgradeType::Element) {
                    // A stack taken before the second step, so the cell counts on from it.
                    if (level == 1) relics.AddElementDataSO(record);
                } else if (level > 0) {
                    upgrades.Preset({{record->name, level}});
                    TempDataManager::instance.Get()->InitRelicData();
                    BreathController::instance.Get()->RefreshAllBreath();
                }
                cell.SetUpgradeData(record);
                check(record->name + (level == 0 ? " new" : " from " + std::to_string(level)));
                ++shown;
            }
        }
    } else if (panel == "OfferOverall") {
        BreathOverallUpgradePanel* offer = BreathOverallUpgradePanel::instance.Get();
        ASSERT_TRUE(offer && !offer->containerList.empty() && offer->containerList.front().Get());
        BreathOverallUpgradeContainer& cell = *offer->containerList.front().Get();
        cell.gameObject()->name = kCell;
        const auto records = store.LoadAll<BreathOverallUpgradeDataSO>(BreathOverallUpgradeDataSO::kFolder);
        for (const char* step : {"first", "after one"}) {
            for (const auto& record : records) {
                cell.SetDataSO(record);
                check(record->name + " " + step);
                ++shown;
            }
            for (const auto& record : records)
                BreathOverallUpgradeManager::instance.Get()->AddUpgradeOverall(record);
        }
    } else {
        RelicChoosePanel* offer = RelicChoosePanel::instance.Get();
        ASSERT_TRUE(offer && !offer->containerList.empty() && offer->containerList.front().Get());
        RelicChooseContainer& cell = *offer->containerList.front().Get();
        cell.gameObject()->name = kCell;
        for (const auto& record : store.LoadAll<RelicDataSO>(RelicDataSO::kFolder)) {
            cell.SetRelicDataSO(record);
            check(record->name);
            ++shown;
        }
    }
    EXPECT_GT(shown, 10) << "too few records were shown";
    std::string all;
    for (const std::string& p : problems)
        all += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << all;
}

INSTANTIATE_TEST_SUITE_P(Offers, OfferCellFit, ::testing::ValuesIn(OfferParams()), ParamName);

TEST(PanelFitCoverage, EveryTemplateThatShowsATextIsWalked) {
    std::set<std::string> cases;
    for (const PanelCase& p : kPanels)
        cases.insert(p.name);
    const std::filesystem::path folder = std::filesystem::path(GAME_SOURCE_DIR) / "content/Prefab/UI";
    int withText = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (json.find("\"type\": \"Text\"") == std::string::npos) continue;
        ++withText;
        const std::string name = entry.path().stem().string();
        const auto it = kTemplateCases.find(name);
        if (it == kTemplateCases.end())
            ADD_FAILURE() << "Prefab/UI/" << name << " shows a text but no case of kPanels walks it";
        else
            EXPECT_TRUE(cases.count(it->second))
                << name << " names the case " << it->second << ", which is gone";
    }
    EXPECT_GT(withText, 10);
}

} // namespace
