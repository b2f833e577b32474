// The run's choice panels in the real game scene, pressed through the event system as a player's
// taps are: level-up upgrades, relics, overall upgrades, their queue, the pause key under them, the
// keyboard focus, and the relic display. The draws' rules are tested as plain functions first.

#include "SaveTestSupport.h"

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/RectTransform.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/PlayerLevelController.h"
#include "game/scenario/Scenario.h"
#include "game/ui/TextSingle.h"
#include "game/ui/choice/BreathOverallUpgradeContainer.h"
#include "game/ui/choice/BreathOverallUpgradePanel.h"
#include "game/ui/choice/ChoiceDraws.h"
#include "game/ui/choice/RelicChooseContainer.h"
#include "game/ui/choice/RelicChoosePanel.h"
#include "game/ui/choice/UpgradeChoosePanel.h"
#include "game/ui/choice/UpgradeContainer.h"
#include "game/ui/pause/PausePanel.h"
#include "game/ui/relic/RelicDisplayContainer.h"
#include "game/ui/relic/RelicDisplayPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace game;
using engine::GameObject;

namespace {

// Builds a record in memory with just the fields the draw rules look at, so those tests need
// neither the content store nor a scene. The ban flag is off unless the case asks for it.
std::shared_ptr<UpgradeDataSO> Record(const char* key, UpgradeType type, bool ban = false) {
    auto r = std::make_shared<UpgradeDataSO>();
    r->name = key;
    r->thisUpgradeType = type;
    r->ban = ban;
    return r;
}

// The expected numbers fit a line that loses 0.06 a level: 1 - 5 x 0.06 = 0.70 at level 5. At 9
// the line would give 0.46, so the floor of 0.5 already holds there, and 40 checks that it still
// holds far beyond.
TEST(ChoiceDraws, BreathDrawChanceFallsWithTheLevelToAHalf) {
    const struct {
        int32_t level;
        float chance;
    } cases[] = {{1, 0.94f}, {5, 0.70f}, {9, 0.5f}, {10, 0.5f}, {40, 0.5f}};
    for (const auto& c : cases)
        EXPECT_NEAR(ChoiceDraws::BreathDrawChance(c.level), c.chance, 1e-6f) << "level " << c.level;
}

TEST(ChoiceDraws, CandidatesFollowUnlocksBansAndTheSixBreathLimit) {
    // One record for each reason to be kept or dropped: a and b are plain breaths, one is banned,
    // one fails the unlock test below, and e1 is an element whose ban flag is set to show that
    // elements ignore it.
    UpgradeRecords all = {Record("a", UpgradeType::Breath), Record("banned", UpgradeType::Breath, true),
                          Record("locked", UpgradeType::Breath), Record("e1", UpgradeType::Element, true),
                          Record("b", UpgradeType::Breath)};
    auto unlocked = [](const UpgradeDataSO& r) { return r.name != "locked"; };
    // Five held breaths are one short of the limit, so new ones are still offered. The result
    // follows the order of `all`, and the held records do not appear in it because they are not in
    // that list.
    UpgradeRecords five;
    for (int i = 0; i < 5; ++i)
        five.push_back(Record("held", UpgradeType::Breath));
    auto names = [](const UpgradeRecords& list) {
        std::vector<std::string> out;
        for (const auto& r : list)
            out.push_back(r->name);
        return out;
    };
    EXPECT_EQ(names(ChoiceDraws::BreathCandidates(all, five, unlocked)),
              (std::vector<std::string>{"a", "b"}));
    // The sixth held breath is banned on purpose: with the limit reached the held list itself
    // becomes the offer, so its last entry must come through although the same flag keeps a new
    // breath out.
    UpgradeRecords six = five;
    six.push_back(Record("banned", UpgradeType::Breath, true));
    // Six active breaths: only those, whatever their ban flag; no new breath.
    EXPECT_EQ(names(ChoiceDraws::BreathCandidates(all, six, unlocked)).size(), 6u);
    EXPECT_EQ(names(ChoiceDraws::BreathCandidates(all, six, unlocked)).back(), "banned");
    // Elements ignore bans and unlocks.
    EXPECT_EQ(names(ChoiceDraws::ElementCandidates(all)), (std::vector<std::string>{"e1"}));
}

TEST(ChoiceDraws, DrawsAsManyDifferentCellsAsThereAreCandidatesUpToThree) {
    engine::Random::Seed(5);
    // The sizes cover an empty list, fewer than three, exactly three and more than three. The
    // candidates are distinct numbers, so a set as large as the draw proves that no cell was drawn
    // twice.
    for (int n : {0, 1, 2, 3, 7}) {
        std::vector<int> candidates;
        for (int i = 0; i < n; ++i)
            candidates.push_back(i);
        const auto drawn = ChoiceDraws::DrawUpToThree(candidates);
        EXPECT_EQ(static_cast<int>(drawn.size()), std::min(n, 3));
        EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), drawn.size()) << "all different";
    }
}

// ---- the panels in the game scene ----

struct ChoicePanelTest : gametest::ScratchSaveFixture {
    // Held by pointer so that a test can throw the whole run away and load another one in its
    // middle.
    std::unique_ptr<Scenario> scenario;
    // Points into the current scenario and is not owned here. Load fetches it anew; a copy kept
    // from before a reload would dangle.
    GameManager* gm = nullptr;

    // The base prepares the save before the scenario is built on it, and the seed is set before
    // loading so that the draws repeat from run to run.
    void SetUp() override {
        ScratchSaveFixture::SetUp();
        engine::Random::Seed(11);
        Load();
    }
    // The reverse of SetUp: the scenario goes first, while what the base prepared for it still
    // stands.
    void TearDown() override {
        scenario.reset();
        ScratchSaveFixture::TearDown();
    }
    // Starts a new run, both for SetUp and for a test that wants to see what the save kept. The
    // old scenario is destroyed before the new one is made, and the file manager's instance is
    // cleared so that nothing read earlier carries over. A failed ASSERT leaves only this
    // function: in SetUp that skips the test body, but a test calling Load itself would go on.
    void Load() {
        scenario.reset();
        GameFileManager::instance = nullptr;
        scenario = std::make_unique<Scenario>();
        engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Off; // the test presses
        engine::ui::EventSystem::Reset();
        ASSERT_TRUE(scenario->Load("game"));
        scenario->RunSeconds(1.2); // the scene opens from behind its mask, which takes no presses
        gm = GameManager::instance.Get();
        ASSERT_TRUE(gm);
    }
    // The tests' sign of a pause: 0 while a choice panel holds the game, 1 once it runs again.
    float TimeScale() const { return engine::Time::TimeScale(); }
    void Frames(int n) { scenario->RunFrames(static_cast<uint64_t>(n)); }
    void Seconds(double s) { scenario->RunSeconds(s); }
    // A finger's tap at the middle of the object, as a player would make it.
    void Tap(GameObject* go) {
        // A missing object, such as a child that Find did not meet, fails the test here instead of
        // being dereferenced below. The tap itself is a point on the screen, not a call on the
        // object.
        ASSERT_TRUE(go);
        engine::ui::EventSystem::Tap(0, engine::ui::RectTransform::PlacementOf(*go).CenterPoint());
    }
    // Raises the pressed flag by hand, runs the one frame that is to see it, then ends the input
    // frame so that the same press does not count again in a later one.
    void Key(engine::Key key) {
        engine::Input::State().pressed[static_cast<int>(key)] = true;
        Frames(1);
        engine::Input::EndFrame();
    }
    // Collects the panel's cells of one type. A null panel gives an empty list, so a size check in
    // the test catches a panel that never opened. The pointers are good only until the panel
    // redraws or closes.
    template <class Cell, class Panel>
    std::vector<Cell*> Cells(const Panel* panel) {
        std::vector<Cell*> out;
        if (panel) panel->gameObject()->template GetComponentsInChildren<Cell>(out);
        return out;
    }
    // Opens the panel the way a level-up in play does, through the game manager. The result is
    // null if no panel came up, so callers check it before use.
    UpgradeChoosePanel* OpenUpgradePanel() {
        gm->PlayerLevelUp();
        Frames(2); // the draw, then its layout
        return UpgradeChoosePanel::instance.Get();
    }
    std::shared_ptr<const UpgradeDataSO> Upgrade(const std::string& key) {
        return scenario->Content().Load<UpgradeDataSO>("UpgradeDataSOs/" + key);
    }
    std::shared_ptr<const RelicDataSO> Relic(const std::string& key) {
        return scenario->Content().Load<RelicDataSO>("RelicDataSOs/" + key);
    }
};

TEST_F(ChoicePanelTest, ALevelUpPausesAndACellPressedAfterHalfASecondPicksOnce) {
    UpgradeChoosePanel* panel = OpenUpgradePanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(TimeScale(), 0);
    auto cells = Cells<UpgradeContainer>(panel);
    ASSERT_EQ(cells.size(), 3u);
    // The draw is random, so the first cell is given a known record; the test then knows which
    // level must rise.
    cells[0]->SetUpgradeData(Upgrade("water 1"));

    Tap(cells[0]->gameObject()); // too soon: the press only wobbles and clicks
    EXPECT_EQ(UpgradeManager::instance->GetUpgradeLevel("water 1"), 0);
    // The game is paused here, yet the cell's half second must pass, so that wait cannot depend on
    // scaled time. 0.6 s is just beyond it.
    Seconds(0.6);
    Tap(cells[0]->gameObject());
    Tap(cells[0]->gameObject()); // a second press while the panel shrinks away
    Tap(cells[1]->gameObject());
    EXPECT_EQ(UpgradeManager::instance->GetUpgradeLevel("water 1"), 1);
    // A single entry at level 1 shows that of the three taps after the wait only the first
    // counted, including the one on another cell.
    EXPECT_EQ(UpgradeManager::instance->upgradeSingleList.size(), 1u);
    EXPECT_EQ(TimeScale(), 1);
    // The reference turns false once the panel is destroyed, which a raw pointer could not show.
    // The game resumes at the pick itself, while the panel needs up to 0.3 s more to go.
    engine::Ref<UpgradeChoosePanel> gone = panel;
    Seconds(0.3);
    EXPECT_FALSE(gone);
}

TEST_F(ChoicePanelTest, TheEighthPickOpensTheOverallOfferAQuarterSecondLaterPausedAgain) {
    // Seven levels are set in advance, so the single pick below is the eighth.
    UpgradeManager::instance->Preset({{"water 1", 7}});
    UpgradeChoosePanel* panel = OpenUpgradePanel();
    auto cells = Cells<UpgradeContainer>(panel);
    ASSERT_FALSE(cells.empty());
    cells[0]->SetUpgradeData(Upgrade("water 1"));
    Seconds(0.6);
    Tap(cells[0]->gameObject());
    EXPECT_EQ(UpgradeManager::instance->GetUpgradeLevel("water 1"), 8);
    EXPECT_EQ(TimeScale(), 1);
    // The two waits straddle the quarter second: at 0.2 s nothing has opened and the game runs, at
    // 0.3 s the offer is up and time stands still again.
    Seconds(0.2);
    EXPECT_FALSE(BreathOverallUpgradePanel::instance);
    EXPECT_EQ(TimeScale(), 1);
    Seconds(0.1);
    BreathOverallUpgradePanel* overall = BreathOverallUpgradePanel::instance.Get();
    ASSERT_TRUE(overall);
    EXPECT_EQ(TimeScale(), 0);
    Frames(12); // popped in and laid out; its cells take a press at once
    auto offers = Cells<BreathOverallUpgradeContainer>(overall);
    ASSERT_EQ(offers.size(), 3u);
    std::set<std::string> keys;
    // Collected as a set because the order of the three offers does not matter, only that they are
    // the ones for water.
    for (auto* c : offers)
        keys.insert(c->breathOverallUpgradeDataSO->name);
    EXPECT_EQ(keys, (std::set<std::string>{"water 01 damage", "water 02 speed", "water 03 range"}));
    // The name is copied before the tap, since the pick closes the panel that owns the cell.
    const std::string taken = offers[2]->breathOverallUpgradeDataSO->name;
    Tap(offers[2]->gameObject());
    Tap(offers[1]->gameObject());
    EXPECT_EQ(BreathOverallUpgradeManager::instance->GetBreathOverallUpgradeLevel(taken), 1);
    EXPECT_EQ(BreathOverallUpgradeManager::instance->breathOverallUpgradeWithCountList.size(), 1u);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(ChoicePanelTest, OneRedrawThenTheGreyButtonWithItsCount) {
    struct Case {
        bool relic;
        const char* before;
        const char* after;
    };
    // The two panels write their redraw count differently, one with a colon and one without, so
    // each case carries its own texts.
    for (const Case& c : {Case{false, "刷新:(1)", "刷新:(0)"}, Case{true, "刷新(1)", "刷新(0)"}}) {
        PanelBase* panel = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Text* label = nullptr;
        if (c.relic) {
            gm->GetRelic();
            Frames(2);
            panel = RelicChoosePanel::instance.Get();
            button = RelicChoosePanel::instance->canRefreshButton.Get();
            label = RelicChoosePanel::instance->canRefreshText.Get();
        } else {
            panel = OpenUpgradePanel();
            button = UpgradeChoosePanel::instance->refreshButton.Get();
            label = UpgradeChoosePanel::instance->refreshText.Get();
        }
        ASSERT_TRUE(panel && button && label);
        EXPECT_EQ(label->text, c.before);
        // Only 0.2 s, less than the half second the cells wait: the redraw button takes a press
        // earlier than they do.
        Seconds(0.2);
        // Gathered by the cells' common base so that one check serves both panels. After the
        // redraw this list is used only to compare addresses; its cells may be gone.
        std::vector<ContainerBase*> first;
        panel->gameObject()->GetComponentsInChildren(first);
        Tap(button->gameObject());
        Frames(1);
        std::vector<ContainerBase*> second;
        panel->gameObject()->GetComponentsInChildren(second);
        EXPECT_EQ(label->text, c.after);
        EXPECT_FLOAT_EQ(button->TargetGraphic()->color.r, 0.5f);
        ASSERT_EQ(second.size(), 3u);
        for (ContainerBase* cell : second)
            EXPECT_EQ(std::find(first.begin(), first.end(), cell), first.end()) << "every cell is new";
        Key(engine::Key::R); // no redraw left: nothing changes
        std::vector<ContainerBase*> third;
        panel->gameObject()->GetComponentsInChildren(third);
        // The same pointers in the same order: the key replaced no cell.
        EXPECT_EQ(third, second);
        EXPECT_EQ(label->text, c.after);
        // Fresh cells wait their half second again.
        for (ContainerBase* cell : third)
            EXPECT_FALSE(cell->AcceptsPress());
        // Close it for the next case.
        GameObject* close = panel->gameObject()->Find("card/closeButton");
        Tap(close);
        // Gives the closing panel time to disappear before the next case opens its own.
        Seconds(0.3);
        EXPECT_EQ(TimeScale(), 1);
    }
}

// The order of the two halves matters. The relic panel is closed first, while the marks are still
// off; after the upgrade panel has started them, a relic panel that wrongly did so too would go
// unnoticed.
TEST_F(ChoicePanelTest, ClosingTheUpgradePanelAtLevelSevenStartsTheMarksTheRelicPanelNever) {
    PlayerLevelController::instance->level = 7;
    gm->GetRelic();
    Frames(2);
    ASSERT_TRUE(RelicChoosePanel::instance);
    Tap(RelicChoosePanel::instance->gameObject()->Find("card/closeButton"));
    EXPECT_EQ(TimeScale(), 1);
    Frames(2);
    EXPECT_FALSE(TempDataManager::instance->demonMarks);

    OpenUpgradePanel();
    ASSERT_TRUE(UpgradeChoosePanel::instance);
    Tap(UpgradeChoosePanel::instance->gameObject()->Find("card/closeButton"));
    EXPECT_EQ(TimeScale(), 1);
    Frames(2);
    EXPECT_TRUE(TempDataManager::instance->demonMarks);
}

TEST_F(ChoicePanelTest, ARelicTakenTwiceIsOneDisplayCellWithItsBadge) {
    RelicManager& relics = *RelicManager::instance;
    RelicDisplayPanel& display = *RelicDisplayPanel::instance;
    relics.AddRelicDataSO(Relic("13 necklace"));
    ASSERT_EQ(display.containerList.size(), 1u);
    // Looks the badge up again at each call through the count text's parent, so it shows the first
    // cell's state at that moment, even after more items were added.
    auto badge = [&]() { return display.containerList[0]->countText->gameObject()->Parent(); };
    EXPECT_FALSE(badge()->ActiveSelf());
    relics.AddRelicDataSO(Relic("13 necklace"));
    relics.AddElementDataSO(Upgrade("element 1 water"));
    // Three additions make two cells: the repeated relic raises its count to 2, and the element
    // takes a cell of its own.
    ASSERT_EQ(display.containerList.size(), 2u);
    EXPECT_EQ(display.containerList[0]->countText->text, "2");
    EXPECT_TRUE(badge()->ActiveSelf());
    // An element shows as a held cell with its own icon.
    EXPECT_EQ(display.containerList[1]->iconImage->sprite, Upgrade("element 1 water")->upgradeIcon);
}

TEST_F(ChoicePanelTest, TheNewLabelGoesOnceTheRelicWasTakenEvenAfterAReload) {
    // Judges by the text of the first label under the cell; a cell with no label counts as not
    // labelled.
    auto labelled = [](RelicChooseContainer* cell) {
        std::vector<TextSingle*> labels;
        cell->gameObject()->GetComponentsInChildren(labels);
        return !labels.empty() && labels[0]->text->text == "新物品";
    };
    gm->GetRelic();
    Frames(2);
    auto cells = Cells<RelicChooseContainer>(RelicChoosePanel::instance.Get());
    ASSERT_EQ(cells.size(), 3u);
    for (auto* cell : cells)
        EXPECT_TRUE(labelled(cell)) << "a fresh save has seen no relic";
    // Both names are copied as strings because the reload below destroys the scenario and these
    // cells with it.
    const std::string taken = cells[1]->relicDataSO->name;
    const std::string shown = cells[0]->relicDataSO->name;
    Seconds(0.6);
    Tap(cells[1]->gameObject());
    EXPECT_EQ(RelicManager::instance->GetRelicLevel(taken), 1);
    EXPECT_EQ(TimeScale(), 1);

    Load(); // a new run reads the save again
    gm->GetRelic();
    Frames(2);
    cells = Cells<RelicChooseContainer>(RelicChoosePanel::instance.Get());
    ASSERT_FALSE(cells.empty());
    // The new draw may hold neither relic, so two cells are given the records by hand: the one
    // taken in the first run and one that was only shown.
    cells[0]->SetRelicDataSO(Relic(taken));
    cells[1]->SetRelicDataSO(Relic(shown));
    EXPECT_FALSE(labelled(cells[0]));
    EXPECT_TRUE(cells[0]->picked);
    EXPECT_TRUE(labelled(cells[1])) << "shown but not taken keeps its label";
}

TEST_F(ChoicePanelTest, TwoLevelUpsInOneStepShowTwoPanelsOneAfterTheOther) {
    // Three requests before any frame runs: one panel opens and the other two wait, hence the 2
    // below.
    gm->PlayerLevelUp();
    gm->PlayerLevelUp();
    gm->GetRelic(); // and a relic token on top
    Frames(2);
    // Walks the whole scene instead of asking the queue, so it would also find a panel opened past
    // the queue. A closing panel stays in the scene while it shrinks, so it is left out; otherwise
    // the old and the next one would count as 2.
    auto countPanels = [&]() { // open choice panels (the HUD has panels of its own)
        int n = 0;
        for (GameObject* root : scenario->World().RootObjects()) {
            std::vector<PanelBase*> panels;
            root->GetComponentsInChildren(panels);
            for (PanelBase* p : panels) {
                const bool choice = dynamic_cast<UpgradeChoosePanel*>(p) ||
                                    dynamic_cast<RelicChoosePanel*>(p) ||
                                    dynamic_cast<BreathOverallUpgradePanel*>(p);
                n += choice && !p->IsClosing() ? 1 : 0;
            }
        }
        return n;
    };
    EXPECT_EQ(countPanels(), 1);
    EXPECT_EQ(gm->choicePanels.Waiting(), 2u);
    for (int i = 0; i < 2; ++i) {
        UpgradeChoosePanel* panel = UpgradeChoosePanel::instance.Get();
        ASSERT_TRUE(panel) << "panel " << i;
        Seconds(0.6);
        Tap(Cells<UpgradeContainer>(panel)[0]->gameObject());
        // Read straight after the tap, before any frame: the game must not run even briefly
        // between two queued panels.
        EXPECT_EQ(TimeScale(), 0) << "another panel waits, so the game stays paused";
        Frames(2);
        EXPECT_EQ(countPanels(), 1);
    }
    // The relic was asked for last and comes last, after both level-ups were answered.
    ASSERT_TRUE(RelicChoosePanel::instance);
    Tap(RelicChoosePanel::instance->gameObject()->Find("card/closeButton"));
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(gm->choicePanels.AnyOpen());
}

// Each offer pops its card while the dim layer behind it covers the whole screen, upright, from the
// first frame to the last.
TEST_F(ChoicePanelTest, EveryOfferPopsItsCardOverAStillDimLayer) {
    struct Case {
        const char* name;
        // A plain function pointer, which lambdas convert to only without captures; that is why
        // the game manager is passed in.
        void (*open)(GameManager&);
    };
    const Case cases[] = {
        {"level-up", [](GameManager& g) { g.PlayerLevelUp(); }},
        {"relic", [](GameManager& g) { g.GetRelic(); }},
        {"overall", [](GameManager& g) { g.GetBreathOverallUpgrade("water 1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open(*gm);
        // A single frame catches the card in the middle of its pop, when its scale is still below
        // 1. The root must already be at full size and unturned, because the dim layer would
        // shrink or tilt with it.
        Frames(1);
        PanelBase* panel = gm->choicePanels.Current();
        ASSERT_TRUE(panel);
        GameObject* root = panel->gameObject();
        GameObject* card = root->Find("card");
        ASSERT_TRUE(card);
        EXPECT_LT(card->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
        EXPECT_FLOAT_EQ(root->LocalRotation(), 0);
        Seconds(0.6);
        EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
        // Skip closes the level-up and relic panels, but an overall offer must be answered. If one
        // is still open it is closed by picking its first cell, so every case goes through its
        // closing.
        gm->choicePanels.Skip();
        if (gm->choicePanels.AnyOpen()) Tap(Cells<BreathOverallUpgradeContainer>(panel)[0]->gameObject());
        EXPECT_FLOAT_EQ(root->LocalScale().x, 1);
        Seconds(0.3);
        EXPECT_FALSE(gm->choicePanels.AnyOpen());
    }
}

TEST_F(ChoicePanelTest, AnOverallOfferWithNothingToOfferNeverPauses) {
    for (const char* key : {"no such breath", ""}) {
        gm->GetBreathOverallUpgrade(key);
        // Two frames are enough for a panel to open and pause, as in the other tests, so the
        // checks would catch one that appeared for a key without offers.
        Frames(2);
        EXPECT_EQ(TimeScale(), 1) << key;
        EXPECT_FALSE(gm->choicePanels.AnyOpen()) << key;
        EXPECT_FALSE(BreathOverallUpgradePanel::instance) << key;
    }
}

// Under a choice panel the pause keys never pause; Escape and B close a panel that has an X as the
// X does (and the same press opens no pause panel), while an overall offer must be answered.
TEST_F(ChoicePanelTest, ThePauseKeyNeverPausesUnderAChoicePanelAndBackClosesItAsItsXDoes) {
    OpenUpgradePanel();
    Key(engine::Key::P);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(gm->choicePanels.AnyOpen());
    Key(engine::Key::Escape);
    EXPECT_FALSE(gm->choicePanels.AnyOpen());
    // A running game also shows that the Escape which closed the panel was not taken a second time
    // as a request to pause.
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_FALSE(PausePanel::instance);

    gm->GetRelic();
    Frames(2);
    ASSERT_TRUE(RelicChoosePanel::instance);
    Key(engine::Key::PadB);
    EXPECT_FALSE(gm->choicePanels.AnyOpen());
    EXPECT_EQ(TimeScale(), 1);

    gm->GetBreathOverallUpgrade("water 1");
    Frames(2);
    ASSERT_TRUE(BreathOverallUpgradePanel::instance);
    // Both back keys are tried in turn; the offer stays open, the game stays stopped, and neither
    // key brings up the pause panel over it.
    Key(engine::Key::Escape);
    Key(engine::Key::PadB);
    EXPECT_TRUE(gm->choicePanels.AnyOpen());
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(PausePanel::instance);
}

TEST_F(ChoicePanelTest, KeyboardFocusReachesEveryCellAndButtonAndReturnPicks) {
    UpgradeChoosePanel* panel = OpenUpgradePanel();
    ASSERT_TRUE(panel);
    Seconds(0.6);
    auto* scope = panel->GetComponent<engine::ui::FocusScope>();
    ASSERT_EQ(engine::ui::FocusScope::Top(scenario->World()), scope);
    // The three cells share one name, so this set can hold only three entries though five objects
    // take presses; the count of pressables further down covers the difference.
    std::set<std::string> reached;
    // Six steps are one more than the five pressables, and focus must rest on something after
    // each. The step to the right afterwards adds a move along the other axis.
    for (int i = 0; i < 6; ++i) {
        Key(engine::Key::Down);
        ASSERT_TRUE(scope->Focused());
        reached.insert(scope->Focused()->name);
    }
    Key(engine::Key::Right);
    reached.insert(scope->Focused()->name);
    EXPECT_EQ(reached, (std::set<std::string>{"upgradeContainer", "refreshButton", "closeButton"}));
    std::vector<GameObject*> pressables;
    scope->Pressables(pressables);
    EXPECT_EQ(pressables.size(), 5u); // three cells, the redraw, the close button

    scope->Focus(Cells<UpgradeContainer>(panel)[1]->gameObject());
    // Holds the record itself, so it can still be read after the pick has closed the panel.
    const auto record = Cells<UpgradeContainer>(panel)[1]->upgradeDataSO;
    Key(engine::Key::Return);
    EXPECT_EQ(TimeScale(), 1);
    // The draw may have put an element or a breath in this cell, and the two are counted by
    // different managers, so the record's type decides which one to ask.
    const int32_t taken = record->thisUpgradeType == UpgradeType::Element
                              ? RelicManager::instance->GetElementLevel(record->name)
                              : UpgradeManager::instance->GetUpgradeLevel(record->name);
    EXPECT_EQ(taken, 1);
}

TEST_F(ChoicePanelTest, TheAutomaticChooserPressesACellOnceItAcceptsPresses) {
    // Set here because Load has just turned the chooser off; the next test's Load turns it off
    // again, so the setting does not leak.
    engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::First;
    UpgradeChoosePanel* panel = OpenUpgradePanel();
    ASSERT_TRUE(panel);
    const auto record = Cells<UpgradeContainer>(panel)[0]->upgradeDataSO;
    // The waits straddle the cells' half second: after about 0.4 s the chooser must not have
    // pressed yet, after about 0.6 s it must have.
    Seconds(0.4);
    EXPECT_EQ(TimeScale(), 0);
    Seconds(0.2);
    EXPECT_EQ(TimeScale(), 1);
    const int32_t taken = record->thisUpgradeType == UpgradeType::Element
                              ? RelicManager::instance->GetElementLevel(record->name)
                              : UpgradeManager::instance->GetUpgradeLevel(record->name);
    EXPECT_EQ(taken, 1);
}

} // namespace
