// The shared feel of panels and cells: the pop-in and shrink on real time (so they play while
// paused), the press wobble, the remind mark, and that a closing panel takes no more presses.

#include "game/ui/PanelBase.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/scenario/Scenario.h"
#include "game/ui/ContainerBase.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace game;
using engine::GameObject;

namespace {

class TestPanel : public PanelBase {
public:
    GAME_COMPONENT(TestPanel)
    int starts = 0;
    void Start() override { ++starts; }
};

class TestCell : public ContainerBase {
public:
    GAME_COMPONENT(TestCell)
    int presses = 0;
    bool markWhenActing = true;
    void OnPointerDown() override {
        ContainerBase::OnPointerDown();
        markWhenActing = remindMark.Get() != nullptr;
        ++presses;
    }
};

struct PanelBaseTest : ::testing::Test {
    Scenario scenario;
    GameObject* canvas = nullptr;

    void SetUp() override {
        engine::Random::Seed(3);
        engine::ui::EventSystem::Reset();
        canvas = scenario.World().CreateGameObject("canvas");
        canvas->AddComponent<engine::ui::Canvas>();
    }
    GameObject* Rect(const char* name, GameObject* parent, engine::Vector2 size) {
        GameObject* go = scenario.World().CreateGameObject(name, parent);
        go->AddComponent<engine::ui::RectTransform>()->sizeDelta = size;
        go->AddComponent<engine::ui::Image>();
        return go;
    }
    TestPanel* MakePanel() {
        GameObject* go = Rect("panel", canvas, {800, 800});
        go->AddComponent<engine::ui::FocusScope>();
        return go->AddComponent<TestPanel>();
    }
    void Tap(engine::Vector2 at) {
        engine::ui::EventSystem::Tap(engine::ui::EventSystem::kMousePointerId, at);
    }
};

TEST_F(PanelBaseTest, PopsInAndWobblesWhilePausedThenFillsItselfOnce) {
    engine::Time::SetTimeScale(0);
    TestPanel* panel = MakePanel();
    GameObject* go = panel->gameObject();
    EXPECT_EQ(go->LocalScale().x, 0);
    EXPECT_EQ(panel->starts, 0); // the creator fills fields first
    float widest = 0;
    for (int frame = 0; frame < 6; ++frame) { // 0.1 s
        scenario.RunFrames(1);
        widest = std::max(widest, std::fabs(go->LocalRotation()));
    }
    EXPECT_EQ(panel->starts, 1);
    EXPECT_GT(go->LocalScale().x, 0.3f);
    EXPECT_LT(go->LocalScale().x, 1);
    EXPECT_GT(widest, 1); // wobbles mid-way
    EXPECT_LE(widest, 10);
    scenario.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(go->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(go->LocalRotation(), 0);
    EXPECT_EQ(panel->starts, 1);
    engine::Time::SetTimeScale(1);
}

// A panel with a card keeps its backdrop whole over the screen while the card pops in and out.
TEST_F(PanelBaseTest, APanelWithACardPopsOnlyTheCard) {
    GameObject* go = Rect("panel", canvas, {1080, 1920});
    GameObject* card = Rect("card", go, {600, 600});
    TestPanel* panel = go->AddComponent<TestPanel>();
    scenario.RunFrames(3);
    EXPECT_FLOAT_EQ(go->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(go->LocalRotation(), 0);
    EXPECT_LT(card->LocalScale().x, 1);
    scenario.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(card->LocalScale().x, 1);
    panel->FadeOut();
    scenario.RunSeconds(0.1);
    EXPECT_FLOAT_EQ(go->LocalScale().x, 1);
    EXPECT_LT(card->LocalScale().x, 1);
}

TEST_F(PanelBaseTest, FadeOutShrinksAwayOnRealTimeAndTakesNoMorePresses) {
    engine::Time::SetTimeScale(0); // the next choice panel may keep the game paused
    TestPanel* panel = MakePanel();
    GameObject* cellObject = Rect("cell", panel->gameObject(), {300, 200});
    TestCell* cell = cellObject->AddComponent<TestCell>();
    scenario.RunSeconds(0.3);
    Tap({540, 960});
    EXPECT_EQ(cell->presses, 1);

    engine::Ref<GameObject> go = panel->gameObject();
    panel->FadeOut();
    panel->FadeOut(); // a second close does nothing
    EXPECT_TRUE(panel->IsClosing());
    EXPECT_FALSE(panel->GetComponent<engine::ui::FocusScope>()->enabled());
    Tap({540, 960});
    EXPECT_EQ(cell->presses, 1);
    scenario.RunSeconds(0.1);
    EXPECT_LT(go->LocalScale().x, 1);
    EXPECT_TRUE(go);
    scenario.RunSeconds(0.2);
    EXPECT_FALSE(go);
    engine::Time::SetTimeScale(1);
}

TEST_F(PanelBaseTest, RemindMarkIsMadeOnceAndGoesBeforeTheCellActs) {
    GameObject* cellObject = Rect("cell", canvas, {400, 200});
    TestCell* cell = cellObject->AddComponent<TestCell>();
    cell->HideRemindMark(); // without a mark: only clears the flag
    EXPECT_FALSE(cell->showRemindMark);

    cell->showRemindMark = true;
    cell->ShowRemindMark();
    engine::Ref<engine::ui::Image> mark = cell->remindMark;
    ASSERT_TRUE(mark);
    cell->ShowRemindMark();
    EXPECT_EQ(cell->remindMark.Get(), mark.Get());
    EXPECT_EQ(cellObject->Children().size(), 1u);
    EXPECT_FLOAT_EQ(mark->gameObject()->LocalPosition().x, 180); // 0.45 of the width: near the upper right
    EXPECT_FLOAT_EQ(mark->gameObject()->LocalPosition().y, 90);

    scenario.RunFrames(1);
    Tap({540, 960});
    EXPECT_EQ(cell->presses, 1);
    EXPECT_FALSE(cell->markWhenActing);
    EXPECT_FALSE(mark);
    EXPECT_FALSE(cell->showRemindMark);

    // The press wobbles the cell for 0.15 s and leaves it upright; a quick second press restarts it.
    scenario.RunFrames(3);
    Tap({540, 960});
    scenario.RunFrames(3);
    EXPECT_NE(cellObject->LocalRotation(), 0);
    scenario.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(cellObject->LocalRotation(), 0);
}

} // namespace
