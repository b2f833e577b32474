// The title scene as a player meets it, pressed through the event system: the start button and its
// guiding marks, the choosers, the upgrade tree, the training house, the announcements, the feather
// display, the damaged-save line, and the same by keyboard and controller alone.

#include "TitleTestSupport.h"
#include "game/ui/SaveProblemPanel.h"

#include "engine/LaunchOptions.h"
#include "engine/Random.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/manager/ColorManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/MonsterManager.h"
#include "game/player/PlayerCharacterController.h"
#include "game/save/Preferences.h"
#include "game/save/TitleChecks.h"
#include "game/ui/MoneyPanel.h"
#include "game/ui/pause/GameWinPanel.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/title/characterChoose/CharacterChooseContainer.h"
#include "game/ui/title/characterChoose/CharacterChoosePanel.h"
#include "game/ui/title/levelChoose/LevelChooseContainer.h"
#include "game/ui/title/levelChoose/LevelChoosePanel.h"
#include "game/ui/title/training/TrainingCharacterChooseContainer.h"
#include "game/ui/title/training/TrainingPanel.h"
#include "game/ui/title/training/TrainingSlot.h"
#include "game/ui/title/upgradeTree/UpgradeTreeContainer.h"
#include "game/ui/title/upgradeTree/UpgradeTreePanel.h"
#include "game/ui/unlockNewStuff/NewStuffContainer.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"

#include <algorithm>

using namespace game;
using engine::Key;

namespace {

const std::string kTitle = "TitleCanvas/titlePanel/";
const std::string kTree = "TitleCanvas/upgradeTreePanel/tree/content/nodes/node ";
const std::string kTraining = "TitleCanvas/trainingPanel/";

struct TitleScreenTest : gametest::TitleFixture {
    CharacterChooseContainer* CharacterCell(const std::string& key) {
        for (auto& cell : CharacterChoosePanel::instance->containerList)
            if (cell && cell->characterDataSO->name == key) return cell.Get();
        ADD_FAILURE() << "no cell for " << key;
        return nullptr;
    }
    LevelChooseContainer* LevelCell(const std::string& key) {
        for (auto& cell : LevelChoosePanel::instance->containerList)
            if (cell && cell->levelDataSO->name == key) return cell.Get();
        ADD_FAILURE() << "no cell for " << key;
        return nullptr;
    }
    // Scrolls the tree as a finger would drag it: 1 shows its top row, 0 its last.
    void ScrollTree(float position) {
        At("TitleCanvas/upgradeTreePanel/tree")
            ->GetComponent<engine::ui::ScrollRect>()
            ->SetVerticalNormalizedPosition(position);
        Frames(1);
    }
    UpgradeTreeContainer* Node(const std::string& prefix) {
        engine::GameObject* go = At(kTree + prefix);
        return go ? go->GetComponent<UpgradeTreeContainer>() : nullptr;
    }
    std::string Text(const std::string& path) { return At(path)->GetComponent<engine::ui::Text>()->text; }
    std::string Feathers() { return Text("TitleCanvas/moneyPanel/count"); }
    bool Marked(const ContainerBase* cell) { return cell && cell->remindMark; }
    engine::GameObject* Chooser() { return At(kTraining + "chooser"); }
    // Switches screens by the title's buttons and lets the pop-in finish.
    void Open(const std::string& button) {
        Tap(kTitle + button);
        Run(0.4);
    }
};

} // namespace

// The round is counted on the way into the run and not at its end: the count has gone from 0 to 1
// by the time the game scene stands, in the record and in the stored text alike.
TEST_F(TitleScreenTest, StartFromAFreshSaveCountsARoundAndLoadsTheRun) {
    OpenTitle();
    ASSERT_EQ(World().SceneName(), "title");
    EXPECT_EQ(Save().roundIndex, 0);
    Tap(kTitle + "startButton");
    Run(2);
    EXPECT_EQ(World().SceneName(), "game");
    EXPECT_EQ(Save().roundIndex, 1);
    EXPECT_NE(Stored().find(R"("roundIndex":1)"), std::string::npos);
}

TEST_F(TitleScreenTest, TheGuidingMarksFollowTheRoundCount) {
    struct Case {
        int roundIndex;
        bool start, house;
    };
    // Round 0 marks the start button, round 1 the upgrade button (the field named house), and
    // round 2 neither. The marks are read as the title opens, so each round needs a title of its
    // own.
    for (Case c : {Case{0, true, false}, Case{1, false, true}, Case{2, false, false}}) {
        OpenTitleWith([&](GameFile& f) { f.roundIndex = c.roundIndex; });
        EXPECT_EQ(Marked(At(kTitle + "startButton")->GetComponent<ContainerBase>()), c.start) << c.roundIndex;
        EXPECT_EQ(Marked(At(kTitle + "upgradeButton")->GetComponent<ContainerBase>()), c.house)
            << c.roundIndex;
        // Makes the next case a new start of the game. The world goes with its scenario, and the
        // static manager pointer is cleared by hand so that no record of this case is left for the
        // next one to find.
        scenario.reset();
        GameFileManager::instance = nullptr;
    }
    OpenTitle(GameFile{}.ToJsonText());
    auto* start = At(kTitle + "startButton")->GetComponent<ContainerBase>();
    ASSERT_TRUE(Marked(start));
    Tap(kTitle + "startButton");
    // Read right after the tap and before any further Run, because start is a plain pointer into
    // this title and would not outlive the change of scene. The mark goes with the press itself.
    EXPECT_FALSE(Marked(start));
}

TEST_F(TitleScreenTest, AFreshSaveShowsOnlyTheFirstCharacterAndLevelBrightAndChosen) {
    OpenTitle();
    const auto& colors = *ColorManager::instance;
    for (const char* key : {"01 tan", "02 qi", "03 zhu", "04 dou"}) {
        CharacterChooseContainer* cell = CharacterCell(key);
        const bool first = std::string(key) == "01 tan";
        EXPECT_EQ(cell->unlocked, first) << key;
        EXPECT_EQ(cell->characterIconImage->color, first ? engine::Color::White() : engine::Color::Black())
            << key;
        EXPECT_EQ(cell->GetComponent<engine::ui::Image>()->color,
                  first ? colors.chooseColor : colors.notChooseColor);
    }
    EXPECT_TRUE(LevelCell("01 level one")->unlocked);
    EXPECT_FALSE(LevelCell("02 level two")->unlocked);
    EXPECT_EQ(Text(kTitle + "characterCard/desc").substr(0, 6), "苇澜"); // the name, then its description

    // A locked cell clicks and wobbles, and nothing else changes.
    const int saves = GameFileManager::instance->saveCount;
    Tap(CharacterCell("02 qi")->gameObject());
    Tap(LevelCell("03 level three")->gameObject());
    EXPECT_EQ(Save().currentCharacter, "01 tan");
    EXPECT_EQ(Save().currentLevel, "01 level one");
    EXPECT_EQ(GameFileManager::instance->saveCount, saves);
}

TEST_F(TitleScreenTest, TappingANewlyUnlockedCellSelectsItAndForgetsItsMark) {
    OpenTitleWith([](GameFile& f) {
        f.unlockedCharacterList.push_back("02 qi");
        f.unlockedLevelList.push_back("02 level two");
        f.remindStuffList = {"02 qi", "02 level two"};
    });
    CharacterChooseContainer* qi = CharacterCell("02 qi");
    ASSERT_TRUE(Marked(qi));
    Tap(qi->gameObject());
    Tap(LevelCell("02 level two")->gameObject());
    EXPECT_EQ(Save().currentCharacter, "02 qi");
    EXPECT_EQ(Save().currentLevel, "02 level two");
    EXPECT_TRUE(Save().remindStuffList.empty());
    EXPECT_NE(Stored().find(R"("currentCharacter":"02 qi")"), std::string::npos);
    EXPECT_EQ(CharacterChoosePanel::instance->currentChoosedContainer.Get(), qi);
    EXPECT_EQ(Text(kTitle + "characterCard/desc").substr(0, 6), "岚雀");
    CharacterChoosePanel::instance->SpawnContainers();
    EXPECT_FALSE(Marked(CharacterCell("02 qi")));
}

TEST_F(TitleScreenTest, ASelectionThatNamesNothingPlayableFallsBackAndTheRunHasACharacterAndLevel) {
    struct Case {
        const char* what;
        std::vector<std::string> unlocked;
        std::string character, level;
        std::vector<std::string> training;
        std::string expectedCharacter, expectedLevel;
    };
    // A selection stands only when its key exists, is unlocked and is not in training; otherwise
    // another takes its place. With tan and qi unlocked and tan training, the choice is qi. With
    // only "99 removed" unlocked, no unlocked key exists, and tan is given although the save does
    // not list him.
    const Case cases[] = {
        {"empty character", {"01 tan"}, "", "01 level one", {}, "01 tan", "01 level one"},
        {"removed character",
         {"01 tan", "02 qi"},
         "99 removed",
         "01 level one",
         {},
         "01 tan",
         "01 level one"},
        {"locked character", {"01 tan"}, "03 zhu", "01 level one", {}, "01 tan", "01 level one"},
        {"training character",
         {"01 tan", "02 qi"},
         "01 tan",
         "01 level one",
         {"01 tan"},
         "02 qi",
         "01 level one"},
        {"empty level", {"01 tan"}, "01 tan", "", {}, "01 tan", "01 level one"},
        {"removed level", {"01 tan"}, "01 tan", "09 nowhere", {}, "01 tan", "01 level one"},
        {"nothing unlocked exists", {"99 removed"}, "99 removed", "09 nowhere", {}, "01 tan", "01 level one"},
    };
    {
        // Every unlocked character training (a hand-made save; the training slots never allow it)
        // leaves nothing to play rather than handing out a locked character.
        GameFile f;
        f.unlockedCharacterList = f.trainingCharacterList = {"01 tan", "02 qi"};
        // zhu is the one character not in training, but he is not unlocked either, so he is no way
        // out and the choice has no character.
        EXPECT_FALSE(TitleChecks::ChooseRun(f, {"01 tan", "02 qi", "03 zhu"}, {"01 level one"}).Playable());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameFile f;
        f.unlockedCharacterList = c.unlocked;
        f.currentCharacter = c.character;
        f.currentLevel = c.level;
        f.trainingCharacterList = c.training;
        // Training ends as the title starts; a trainee sent during this visit is what stays.
        const RunChoice choice = TitleChecks::ChooseRun(f, {"01 tan", "02 qi", "03 zhu", "04 dou"},
                                                        {"01 level one", "02 level two", "03 level three"});
        EXPECT_EQ(choice.character, c.expectedCharacter);
        EXPECT_EQ(choice.level, c.expectedLevel);

        // The same save now goes through the real title and into a run, so the fallback is proved
        // on the played path and not only in the function that computes it.
        OpenTitle(f.ToJsonText());
        ASSERT_TRUE(CharacterChoosePanel::instance->currentChoosedContainer);
        ASSERT_TRUE(LevelChoosePanel::instance->currentChooseLevelContainer);
        Tap(kTitle + "startButton");
        Run(2);
        ASSERT_EQ(World().SceneName(), "game");
        ASSERT_TRUE(PlayerCharacterController::instance);
        ASSERT_TRUE(PlayerCharacterController::instance->currentCharacterDataSO);
        ASSERT_TRUE(MonsterManager::instance && MonsterManager::instance->levelDataSO);
        // Membership is checked here and not c.expectedCharacter. ChooseRun alone gives qi in the
        // training case, but opening the title ends tan's training first, so tan is free again.
        // For the save that unlocks only "99 removed", it also means the character that is played
        // has been added to the unlocked list by now.
        EXPECT_TRUE(game::Contains(Save().unlockedCharacterList, Save().currentCharacter));
        EXPECT_NE(Stored().find("\"currentLevel\":\"" + Save().currentLevel + "\""), std::string::npos);
        scenario.reset();
        GameFileManager::instance = nullptr;
    }
}

TEST_F(TitleScreenTest, TheTreeSellsExactlyWhatTheFeathersCoverAndBrightensDependantsAtOnce) {
    OpenTitleWith([](GameFile& f) { f.featherCount = 19; });
    Open("upgradeButton");
    UpgradeTreeContainer* a1 = Node("a1");
    UpgradeTreeContainer* c2 = Node("c2"); // grows from a1
    // The first line shows the effect now and after the next level, the second the price and then
    // the level out of the top level. The 10 in (0/10) is that top level and only happens to equal
    // the price.
    EXPECT_EQ(a1->contentText->text,
              "生命上限 : 0-><color=green>2</color>\n<color=black>10羽毛</color>(0/10)");
    EXPECT_EQ(c2->contentText->text, UpgradeTreeContainer::kLockedText);
    // A closed node is nearly black. Once it is open but costs more than is held it turns gray, so
    // the two colours tell "not yet" from "too dear".
    EXPECT_EQ(c2->GetComponent<engine::ui::Image>()->color, (engine::Color{0.1f, 0.1f, 0.1f, 1}));

    Tap(a1->gameObject()); // 19 of 10: bought, 9 left
    EXPECT_EQ(a1->level, 1);
    EXPECT_EQ(MoneyManager::instance->featherCount, 9);
    EXPECT_EQ(Feathers(), "9");
    // c2 has to change within the purchase of a1, since the test calls no refresh in between. Its
    // text opens at once, and its colour is judged against the 9 feathers left after paying and
    // not the 19 before.
    EXPECT_NE(c2->contentText->text, UpgradeTreeContainer::kLockedText);
    EXPECT_EQ(c2->GetComponent<engine::ui::Image>()->color, engine::Color::Gray()); // 30 wanted

    EXPECT_FALSE(a1->TooFewFeathersHint());
    // The second level costs 20, so with 9 in hand 11 are missing. A refused purchase leaves the
    // level and the saved count as they were and only brings up the hint.
    Tap(a1->gameObject()); // one short of 20... by 11: nothing spent, and it says why
    EXPECT_EQ(a1->level, 1);
    EXPECT_EQ(Save().featherCount, 9);
    ASSERT_TRUE(a1->TooFewFeathersHint());
    EXPECT_EQ(a1->TooFewFeathersHint()->text->text, UpgradeTreeContainer::kTooFewFeathers);
    UpgradeTreeContainer* d2 = Node("d2"); // grows from d1, not bought
    ASSERT_FALSE(d2->unlocked);
    Tap(d2->gameObject()); // a node not yet open says nothing of feathers
    EXPECT_FALSE(d2->TooFewFeathersHint());
    Run(1.5);
    EXPECT_FALSE(a1->TooFewFeathersHint()); // gone after a moment

    // The count is set as a plain value, so the panel is refreshed to bring the nodes in line with
    // it before the tap. Paying 20 out of 20 then checks the edge: an exact sum is enough, and 0
    // is what gets saved.
    MoneyManager::instance->featherCount = 20;
    UpgradeTreePanel::instance->RefreshPanel();
    Tap(a1->gameObject()); // exactly enough
    EXPECT_EQ(a1->level, 2);
    EXPECT_EQ(Save().featherCount, 0);
    EXPECT_EQ(Feathers(), "0");
    EXPECT_EQ(GameFileManager::instance->GetUpgradeTreeBranchLevel("a1 life max"), 2);
    EXPECT_NE(Stored().find(R"("featherCount":0)"), std::string::npos);
}

TEST_F(TitleScreenTest, TheNodeThatUnlocksACharacterUnlocksAndMarksIt) {
    OpenTitleWith([](GameFile& f) { f.featherCount = 29; });
    Open("upgradeButton");
    UpgradeTreeContainer* d1 = Node("d1");
    EXPECT_EQ(d1->contentText->text, "解锁：岚雀\n<color=black>30羽毛</color>(0/1)");
    Tap(d1->gameObject());
    EXPECT_FALSE(game::Contains(Save().unlockedCharacterList, "02 qi")); // one short
    MoneyManager::instance->featherCount = 30;
    UpgradeTreePanel::instance->RefreshPanel();
    Tap(d1->gameObject());
    EXPECT_TRUE(game::Contains(Save().unlockedCharacterList, "02 qi"));
    EXPECT_TRUE(game::Contains(Save().remindStuffList, "02 qi"));
    EXPECT_EQ(d1->contentText->text, "解锁：岚雀"); // at its top level: no price line
    Tap(d1->gameObject());
    EXPECT_EQ(d1->level, 1);

    Tap("TitleCanvas/upgradeTreePanel/closeButton");
    Run(0.4);
    CharacterChooseContainer* qi = CharacterCell("02 qi");
    EXPECT_TRUE(qi->unlocked);
    EXPECT_TRUE(Marked(qi));
}

TEST_F(TitleScreenTest, AnUnlockNodeWhoseTargetWasWonSaysItIsOwnedAndSellsOnlyTheWayOn) {
    // Lanque and Cen won on the road; their nodes were never bought. d1 still opens d2, d5 opens nothing.
    OpenTitleWith([](GameFile& f) {
        f.featherCount = 1000;
        f.unlockedCharacterList = {"01 tan", "02 qi", "04 dou"};
        f.upgradeTreeBranchList = {{"d1 unlock qi", 0},
                                   {"d2 unlock level two", 1},
                                   {"d3 unlock zhu", 1},
                                   {"d4 unlock level three", 1}};
    });
    Open("upgradeButton");
    UpgradeTreeContainer* d1 = Node("d1");
    UpgradeTreeContainer* d5 = Node("d5");
    EXPECT_EQ(d1->contentText->text, "已拥有：岚雀\n开启下一格\n<color=black>30羽毛</color>(0/1)");
    EXPECT_EQ(d5->contentText->text, "已拥有：岑翁");
    ScrollTree(0);         // the last row is below the window until the tree is scrolled down
    Tap(d5->gameObject()); // nothing left to buy: nothing spent
    EXPECT_EQ(d5->level, 0);
    EXPECT_EQ(Save().featherCount, 1000);
    ScrollTree(1);
    Tap(d1->gameObject()); // the way on is still for sale
    EXPECT_EQ(d1->level, 1);
    EXPECT_EQ(Save().featherCount, 970);
    EXPECT_EQ(d1->contentText->text, "解锁：岚雀"); // bought: drawn as any node at its top level

    Preferences::Current().language = "en";
    UpgradeTreePanel::instance->RefreshPanel();
    EXPECT_EQ(d5->contentText->text, "Cen: yours");
    EXPECT_EQ(Node("a1")->contentText->text,
              "Life Max\n0-><color=green>2</color>\n<color=black>10 feathers</color> (0/10)");
    Preferences::Current() = Preferences{};
}

// The tree is taller than the window: walking down it with the keys scrolls it along, so the
// focused node is always in view, and walking back up brings the top row back.
TEST_F(TitleScreenTest, TheKeysFocusScrollsTheTreeToTheFocusedNode) {
    OpenTitle();
    Open("upgradeButton");
    const auto* window = At("TitleCanvas/upgradeTreePanel/tree")->GetComponent<engine::ui::RectTransform>();
    auto* scope = At("TitleCanvas/upgradeTreePanel")->GetComponent<engine::ui::FocusScope>();
    ASSERT_TRUE(window && scope);
    auto inView = [&] {
        const engine::GameObject* focused = scope->Focused();
        if (!focused) return false;
        const engine::ui::UiRect view = window->Rect();
        const engine::ui::UiRect cell = focused->GetComponent<engine::ui::RectTransform>()->Rect();
        return cell.y >= view.y && cell.y + cell.height <= view.y + view.height;
    };
    Press(Key::Down); // shows the focus
    const engine::GameObject* last = Node("c3")->gameObject();
    for (int i = 0; i < 8 && scope->Focused() != last; ++i) {
        Press(Key::Down);
        EXPECT_TRUE(inView()) << "after " << i + 1 << " steps down, on " << scope->Focused()->name;
    }
    EXPECT_EQ(scope->Focused(), last) << "the last row is reached";
    const engine::GameObject* first = Node("a1")->gameObject();
    for (int i = 0; i < 8 && scope->Focused() != first; ++i) {
        Press(Key::Up);
        EXPECT_TRUE(inView()) << "after " << i + 1 << " steps up, on " << scope->Focused()->name;
    }
    EXPECT_EQ(scope->Focused(), Node("a1")->gameObject());
}

TEST_F(TitleScreenTest, AFreshSavesTrainingSlotIsGreyAndIgnoresTaps) {
    OpenTitle();
    Open("trainingButton");
    // A fresh save has only tan, and sending him away would leave nobody to play, so the slot is
    // grey and the tap opens nothing. With qi unlocked as well, as in the next test, the slot is
    // white.
    auto* slot = TrainingPanel::instance->trainingSlotList.at(0).Get();
    EXPECT_EQ(slot->contentText->text, "选择");
    EXPECT_EQ(slot->GetComponent<engine::ui::Image>()->color, engine::Color::Gray());
    Tap(slot->gameObject());
    EXPECT_FALSE(Chooser()->ActiveSelf());
}

TEST_F(TitleScreenTest, TheChooserClosesWithoutSendingAnyoneThenTrainingEndsAndIsAnnounced) {
    OpenTitleWith([](GameFile& f) { f.unlockedCharacterList.push_back("02 qi"); });
    Open("trainingButton");
    engine::GameObject* slot = TrainingPanel::instance->trainingSlotList.at(0)->gameObject();
    EXPECT_EQ(slot->GetComponent<engine::ui::Image>()->color, engine::Color::White());
    // The close button, a tap outside the card and Escape each close it; nobody is sent.
    for (int way = 0; way < 3; ++way) {
        Tap(slot);
        ASSERT_TRUE(Chooser()->ActiveSelf()) << way;
        if (way == 0) Tap(kTraining + "chooser/card/closeButton");
        if (way == 1) {
            engine::ui::EventSystem::PointerDown(0, {540, 1850});
            engine::ui::EventSystem::PointerUp(0, {540, 1850});
            Run(0.1);
        }
        if (way == 2) Press(Key::Escape);
        EXPECT_FALSE(Chooser()->ActiveSelf()) << way;
        EXPECT_TRUE(Save().trainingCharacterList.empty()) << way;
        EXPECT_TRUE(At(kTraining.substr(0, kTraining.size() - 1))->ActiveSelf()) << "still in the house";
    }

    // Sending the selected character moves the selection to the other one.
    Tap(slot);
    engine::GameObject* tanCell = nullptr;
    for (engine::GameObject* child : At(kTraining + "chooser/card/list")->Children())
        if (auto* c = child->GetComponent<TrainingCharacterChooseContainer>(); c && child->ActiveSelf())
            if (c->characterDataSO->name == "01 tan") tanCell = child;
    ASSERT_TRUE(tanCell);
    auto* tanChoice = tanCell->GetComponent<TrainingCharacterChooseContainer>();
    EXPECT_EQ(tanChoice->contentText->text,
              "苇澜 " + tanChoice->characterDataSO->BreathUnlockProcessString());
    Tap(tanCell);
    EXPECT_FALSE(Chooser()->ActiveSelf());
    EXPECT_EQ(Save().trainingCharacterList, std::vector<std::string>{"01 tan"});
    EXPECT_EQ(Save().currentCharacter, "02 qi");
    EXPECT_EQ(TrainingPanel::instance->trainingSlotList.at(0)->contentText->text, "苇澜训练中");
    Tap(kTraining + "closeButton");
    Run(0.4);
    EXPECT_TRUE(CharacterCell("01 tan")->training);
    EXPECT_EQ(CharacterChoosePanel::instance->currentChoosedContainer.Get(), CharacterCell("02 qi"));

    // The title again (as after a run): training ends, the house is marked, the breath announced.
    GameManager::instance->BackToTitle();
    Run(2);
    ASSERT_EQ(World().SceneName(), "title");
    EXPECT_TRUE(Save().trainingCharacterList.empty());
    EXPECT_EQ(Save().trainingResultList, std::vector<std::string>{"water 6"});
    EXPECT_TRUE(Marked(At(kTitle + "trainingButton")->GetComponent<ContainerBase>()));
    Open("trainingButton");
    UnlockNewStuffPanel* panel = UnlockNewStuffPanel::instance.Get();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->titleText->text, UnlockNewStuffPanel::kBreathTitle);
    EXPECT_FALSE(game::Contains(Save().unlockedBreathList, "water 6")); // not before it is confirmed
    Tap(panel->CurrentContainer()->confirmButton.Get());
    EXPECT_TRUE(game::Contains(Save().unlockedBreathList, "water 6"));
    EXPECT_TRUE(Save().trainingResultList.empty());
    Run(0.5);
    EXPECT_FALSE(UnlockNewStuffPanel::instance);
}

TEST_F(TitleScreenTest, AnAnnouncementIsModalAndEachCellConfirmsOnceToItsOwnPanel) {
    OpenTitleWith([](GameFile& f) { f.trainingResultList = {"water 6", "no such breath", "water 7"}; });
    Open("trainingButton");
    UnlockNewStuffPanel* panel = UnlockNewStuffPanel::instance.Get();
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->unlockUpgradeDataSOList.size(), 2u); // the key without a record is skipped
    // Its backdrop takes the presses behind it: the house's close button is out of reach, and the
    // training results cannot be queued a second time.
    EXPECT_NE(engine::ui::EventSystem::ObjectAt({165, 190}), At(kTraining + "closeButton"));
    // The handler is called directly, past the backdrop, so it has to refuse by itself: the same
    // panel stays and still holds two entries, not four.
    TitleCanvas::instance->TrainingButtonClick();
    EXPECT_EQ(UnlockNewStuffPanel::instance.Get(), panel);
    EXPECT_EQ(panel->unlockUpgradeDataSOList.size(), 2u);

    // A double tap on the confirm button: the next cell grows in from nothing, so the second tap
    // meets the backdrop and only the first entry is confirmed.
    const engine::ui::UiRect r =
        panel->CurrentContainer()->confirmButton->GetComponent<engine::ui::RectTransform>()->Rect();
    // The centre is worked out once, before the first press, because both presses must hit the
    // same point. Asking the current cell again after the first would aim at the next cell's
    // button.
    const engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
    // No frame runs between the two taps, so the second comes before the next cell has had time to
    // grow.
    for (int tap = 0; tap < 2; ++tap) {
        engine::ui::EventSystem::PointerDown(0, at);
        engine::ui::EventSystem::PointerUp(0, at);
    }
    Frames(1);
    // Three results less the one confirmed. Had both taps counted, only the key without a record
    // would be left.
    EXPECT_EQ(Save().trainingResultList.size(), 2u);
    Run(0.3);
    NewStuffContainer* second = panel->CurrentContainer();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->upgradeDataSO->name, "water 7");
    EXPECT_EQ(std::count(Save().unlockedBreathList.begin(), Save().unlockedBreathList.end(), "water 6"), 1);
    Tap(second->confirmButton.Get());
    EXPECT_EQ(Save().trainingResultList, std::vector<std::string>{"no such breath"}); // stays pending
    Run(0.5);
    EXPECT_FALSE(UnlockNewStuffPanel::instance);
}

TEST_F(TitleScreenTest, ADamagedSaveIsToldOnceOnTheTitleScreen) {
    prefs->SetString("gameFile", "{\"roundIndex\": 3");
    engine::SetLogQuiet(true);
    OpenTitle();
    ASSERT_TRUE(game::SaveProblemPanel::instance);
    EXPECT_EQ(game::SaveProblemPanel::instance->contentText->text.rfind("存档已损坏", 0), 0u);
    Tap(game::SaveProblemPanel::instance->gameObject()->Find("card/closeButton")); // read
    Run(0.5);
    GameManager::instance->BackToTitle();
    Run(2);
    EXPECT_FALSE(game::SaveProblemPanel::instance); // not again on the second visit
}

// Tab reads the title from the top: the characters, the levels, Start, then the four doors, and
// round again; Shift+Tab starts from the last door.
// The title left alone is still (the window then waits for input, as under the pause panel); a
// panel popping in, or a list gliding after a flick, keeps it drawing; a fight never stops.
TEST_F(TitleScreenTest, TheTitleLeftAloneIsStillAndAFightIsNot) {
    OpenTitle();
    Run(2);
    EXPECT_TRUE(World().Still());
    game::TitleCanvas::instance->OptionsButtonClick();
    Frames(1);
    EXPECT_FALSE(World().Still());
    Run(1);
    EXPECT_TRUE(World().Still());

    GameManager::instance->RestartGame();
    Run(3);
    ASSERT_EQ(World().SceneName(), "game");
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        EXPECT_FALSE(World().Still());
    }
}

// Tab reads the title from the top: the characters, the levels, Start, then the four doors, and
// round again; Shift+Tab starts from the last door.
TEST_F(TitleScreenTest, TabWalksTheTitleInReadingOrder) {
    OpenTitle();
    auto* scope = engine::ui::FocusScope::Top(World());
    std::vector<engine::GameObject*> order;
    scope->Pressables(order);
    ASSERT_GE(order.size(), 7u);
    std::vector<engine::GameObject*> walked;
    // Runs one press more than there are stops, so with seven stops the eighth press must land on
    // the first again. That repeat is checked and dropped before the walk is compared with the
    // scope's own order.
    for (size_t i = 0; i <= order.size(); ++i) {
        Press(Key::Tab);
        walked.push_back(scope->Focused());
    }
    EXPECT_EQ(walked.front(), CharacterCell("01 tan")->gameObject());
    EXPECT_EQ(walked.back(), walked.front()); // round again
    walked.pop_back();
    EXPECT_EQ(walked, order);
    // Gives the place in the walk, or walked.size() for an object that was not met. The last place
    // is size minus one, so a missing options button cannot pass for the last stop.
    const auto at = [&](const std::string& path) {
        return std::find(walked.begin(), walked.end(), At(kTitle + path)) - walked.begin();
    };
    EXPECT_LT(std::find(walked.begin(), walked.end(), LevelCell("01 level one")->gameObject()) -
                  walked.begin(),
              at("startButton"));
    EXPECT_EQ(at("upgradeButton"), at("startButton") + 1);
    EXPECT_EQ(at("optionsButton"), static_cast<long>(walked.size()) - 1);

    // Loading the title again gives a scope with nothing focused, which is where Shift+Tab is to
    // start from the end. The scope is fetched anew below because the old pointer belonged to the
    // scene that is gone.
    GameManager::instance->BackToTitle();
    Run(2);
    PressShiftTab();
    EXPECT_EQ(engine::ui::FocusScope::Top(World())->Focused(), At(kTitle + "optionsButton"));
}

TEST_F(TitleScreenTest, KeysAndAControllerAloneGoFromTheTitleToARunAndBack) {
    OpenTitle();
    // Asked for at every use, since the top scope changes with each panel that opens and each
    // scene that loads.
    auto scope = [&] { return engine::ui::FocusScope::Top(World()); };
    // Takes the keys as parameters so that the same way back is walked once by keyboard and once
    // by D-pad and A. An ASSERT inside returns from the lambda only, and the test itself goes on.
    auto backToTitle = [&](Key down, Key press) {
        Press(Key::Escape); // a controller's Start counts as Escape: the pause panel
        Run(0.4);
        // Presses down until the back button has the focus. The limit of five makes a button that
        // cannot be reached fail the asserts below instead of looping forever.
        for (int i = 0; i < 5 && !(scope()->Focused() && scope()->Focused()->name == "backButton"); ++i)
            Press(down); // the first press shows the focus on "resume"
        ASSERT_TRUE(scope()->Focused());
        ASSERT_EQ(scope()->Focused()->name, "backButton");
        Press(press);
        Run(2);
        ASSERT_EQ(World().SceneName(), "title");
    };
    Press(Key::Down); // the first press shows the focus, on the start button
    EXPECT_EQ(scope()->Focused(), At(kTitle + "startButton"));
    Press(Key::Tab);
    EXPECT_EQ(scope()->Focused(), At(kTitle + "upgradeButton")); // next in reading order
    PressShiftTab();
    EXPECT_EQ(scope()->Focused(), At(kTitle + "startButton"));
    Press(Key::Tab);
    Press(Key::Return); // into the tree
    Run(0.4);
    EXPECT_TRUE(At("TitleCanvas/upgradeTreePanel")->ActiveSelf());
    Press(Key::Escape); // back out
    Run(0.4);
    EXPECT_TRUE(At("TitleCanvas/titlePanel")->ActiveSelf());
    EXPECT_EQ(scope()->Focused(), At(kTitle + "upgradeButton")); // where it was
    Press(Key::Tab);
    Press(Key::Space); // the training house, and out again by B
    Run(0.4);
    EXPECT_TRUE(At("TitleCanvas/trainingPanel")->ActiveSelf());
    Press(Key::PadB);
    Run(0.4);
    EXPECT_EQ(scope()->Focused(), At(kTitle + "trainingButton"));
    Press(Key::Up);
    ASSERT_EQ(scope()->Focused(), At(kTitle + "startButton"));
    Press(Key::Return);
    Run(2);
    ASSERT_EQ(World().SceneName(), "game");
    Run(1);
    backToTitle(Key::Down, Key::Return);

    // The controller alone: the D-pad shows the focus, A starts, and back through the pause panel.
    Press(Key::PadDown); // shows the focus on the start button
    EXPECT_EQ(scope()->Focused(), At(kTitle + "startButton"));
    Press(Key::PadA);
    Run(2);
    ASSERT_EQ(World().SceneName(), "game");
    Run(1);
    backToTitle(Key::PadDown, Key::PadA);
    // Two starts, one by keyboard and one by controller, make two rounds. Leaving through the
    // pause panel adds none.
    EXPECT_EQ(Save().roundIndex, 2);
}

TEST_F(TitleScreenTest, AFirstWinFromAFreshSaveIsAnnouncedConfirmedAndShownBackOnTheTitle) {
    auto& switches = engine::LaunchOptions::Current().debugSwitches;
    const auto saved = switches;
    switches = {"shortLevel", "monsterOntHitDead"};
    engine::Random::Seed(1);
    OpenTitle();
    Tap(CharacterCell("01 tan")->gameObject());
    Tap(LevelCell("01 level one")->gameObject());
    Tap(kTitle + "startButton");
    Run(2);
    ASSERT_EQ(World().SceneName(), "game");

    // The run: the boss, the empty road, the win panel, and a moment later its announcement.
    GameWinPanel* win = nullptr;
    for (int second = 0; second < 120 && !UnlockNewStuffPanel::IsOpen(); ++second) {
        Run(1);
        for (engine::Component* c : World().Components())
            if (auto* w = dynamic_cast<GameWinPanel*>(c); w && w->IsAlive()) win = w;
    }
    switches = saved;
    ASSERT_TRUE(win);
    ASSERT_TRUE(UnlockNewStuffPanel::IsOpen());
    const int catchOfTheRun = MoneyManager::instance->featherCount;
    EXPECT_EQ(Save().featherCount, catchOfTheRun);

    std::vector<std::string> shown;
    for (int i = 0; i < 10 && UnlockNewStuffPanel::IsOpen(); ++i) {
        UnlockNewStuffPanel* panel = UnlockNewStuffPanel::instance.Get();
        NewStuffContainer* cell = panel->CurrentContainer();
        ASSERT_TRUE(cell);
        shown.push_back(panel->titleText->text + " " + cell->contentText->text);
        Tap(cell->confirmButton.Get());
        Run(0.3);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"解锁新人物 岚雀", "解锁新关卡 松风岭",
                                               "训练完成 解锁新呼吸法 雷·天雷柱",
                                               "训练完成 解锁新呼吸法 雷·电火花"}));
    EXPECT_FALSE(UnlockNewStuffPanel::IsOpen());

    Tap(win->gameObject()->Find("card/backButton"));
    Run(2);
    ASSERT_EQ(World().SceneName(), "title");
    Run(0.5);
    EXPECT_TRUE(CharacterCell("02 qi")->unlocked);
    EXPECT_TRUE(Marked(CharacterCell("02 qi")));
    EXPECT_TRUE(LevelCell("02 level two")->unlocked);
    EXPECT_TRUE(Marked(LevelCell("02 level two")));
    EXPECT_TRUE(game::Contains(Save().unlockedBreathList, "lightning 1"));
    EXPECT_EQ(Save().featherCount, catchOfTheRun); // credited once
    EXPECT_EQ(Feathers(), std::to_string(catchOfTheRun));
    EXPECT_EQ(Save().roundIndex, 1);
}

namespace {
// Confirms every announcement of the open panel, one after the other.
void ConfirmEveryBreath(TitleScreenTest& t) {
    for (int guard = 0; UnlockNewStuffPanel::instance && guard < 8; ++guard) {
        ASSERT_TRUE(UnlockNewStuffPanel::instance->CurrentContainer());
        EXPECT_EQ(UnlockNewStuffPanel::instance->titleText->text, UnlockNewStuffPanel::kBreathTitle);
        t.Tap(UnlockNewStuffPanel::instance->CurrentContainer()->confirmButton.Get());
        t.Run(0.5);
    }
    EXPECT_FALSE(UnlockNewStuffPanel::instance);
}
} // namespace

TEST_F(TitleScreenTest, EachNewFamilysTreeNodeTeachesItsFirstTwoBreathsAnnouncedAtOnce) {
    OpenTitleWith([](GameFile& f) { f.featherCount = 160; });
    Open("upgradeButton");
    ScrollTree(0); // the families' nodes are the tree's last rows
    const std::pair<const char*, const char*> nodes[] = {
        {"e1", "fire"}, {"e2", "wind"}, {"e3", "flower"}, {"e4", "blood"}};
    for (const auto& [node, family] : nodes) {
        SCOPED_TRACE(family);
        UpgradeTreeContainer* n = Node(node);
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->unlocked); // no root: open from the first visit
        Tap(n->gameObject());
        EXPECT_EQ(n->level, 1);
        const std::vector<std::string> taught{std::string(family) + " 1", std::string(family) + " 2"};
        EXPECT_EQ(Save().trainingResultList, taught); // pending until confirmed
        EXPECT_FALSE(game::Contains(Save().unlockedBreathList, taught[0]));
        ConfirmEveryBreath(*this);
        for (const std::string& key : taught)
            EXPECT_TRUE(game::Contains(Save().unlockedBreathList, key)) << key;
        EXPECT_TRUE(Save().trainingResultList.empty());
    }
    EXPECT_EQ(Save().featherCount, 0);
}

TEST_F(TitleScreenTest, TrainingGoesOnToTheNewFamiliesOnceACharactersOldListIsSpent) {
    OpenTitleWith([](GameFile& f) {
        f.unlockedCharacterList = {"01 tan", "02 qi", "03 zhu", "04 dou"};
        f.unlockedBreathList.insert(f.unlockedBreathList.end(),
                                    {"water 6", "water 7", "water 8", "lightning 3", "lightning 4",
                                     "lightning 5", "beast 2", "water 9", "lightning 7", "water 10"});
        f.trainingCharacterList = f.unlockedCharacterList; // a hand-made save: all four train at once
    });
    const std::vector<std::string> learned{"flower 3", "wind 3", "blood 3", "fire 3"}; // in character order
    EXPECT_EQ(Save().trainingResultList, learned);
    Open("trainingButton");
    ConfirmEveryBreath(*this);
    for (const std::string& key : learned)
        EXPECT_TRUE(game::Contains(Save().unlockedBreathList, key)) << key;
}
