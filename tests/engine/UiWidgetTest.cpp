/*
 * Drives buttons, sliders and toggles through pointer events and setters, then checks what they
 * call and what they show. The event system is static and keeps pointer state between calls, so it
 * is reset before each test. Setters such as SetValue show their result at once, while fields
 * written directly are followed by UpdateLayout before the picture is checked.
 */
#include "UiTestSupport.h"

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;
using uitest::UiRecorder;

namespace {

// The middle of the 1080 x 1920 canvas, where MakeRect and MakeImage put an object with default
// anchors and a zero position.
constexpr Vector2 kCentre{540, 960};

struct UiWidgetTest : ::testing::Test {
    World world;
    GameObject* canvas = MakeCanvas(world, "canvas");
    void SetUp() override { EventSystem::Reset(); }
    // Press and release at one point with the same pointer id, which makes a click on the object
    // there.
    void Tap(Vector2 p) {
        EventSystem::PointerDown(0, p);
        EventSystem::PointerUp(0, p);
    }
};

TEST_F(UiWidgetTest, ButtonFromJsonCallsNamedOperations) {
    ContentStore store{TEST_FIXTURE_DIR "/content"};
    GameObject* tpl = store.LoadTemplate("Prefab/UI/UiButtonPanel");
    ASSERT_NE(tpl, nullptr);
    // The message is evaluated only when the check fails, so Errors()[0] is not read from an empty
    // list.
    EXPECT_TRUE(store.Errors().empty()) << store.Errors()[0];
    GameObject* panel = world.Instantiate(tpl, canvas);
    auto* recorder = panel->GetComponent<UiRecorder>();
    Button* ok = panel->Find("ok")->GetComponent<Button>();
    ASSERT_NE(ok, nullptr);
    int codeClicks = 0;
    ok->onClick.AddListener([&] { ++codeClicks; });

    SetLogQuiet(true);
    // Errors are counted for the whole process, so the test compares a difference. Quiet logging
    // does not stop the count.
    int errorsBefore = ErrorCount();
    Tap(kCentre);
    Tap(kCentre);
    SetLogQuiet(false);
    EXPECT_EQ(recorder->pings, 2); // the clone's own recorder: the reference was remapped
    EXPECT_EQ(tpl->GetComponent<UiRecorder>()->pings, 0);
    EXPECT_EQ(codeClicks, 2);
    EXPECT_EQ(ErrorCount() - errorsBefore, 1); // the unknown operation, said once

    // Code listeners stay with the button they were added to.
    GameObject* copy = world.Instantiate(panel, canvas);
    EXPECT_EQ(copy->Find("ok")->GetComponent<Button>()->onClick.ListenerCount(), 0u);
    // The stored calls are copied with the button: the one that reaches Ping and the one naming
    // the unknown operation.
    EXPECT_EQ(copy->Find("ok")->GetComponent<Button>()->onClick.calls.size(), 2u);

    ok->interactable = false;
    // The copy has a button at the same place. Left there, it could take the tap, and the
    // unchanged count would say nothing about the disabled button.
    world.Destroy(copy);
    Tap(kCentre);
    EXPECT_EQ(codeClicks, 2);
}

TEST_F(UiWidgetTest, ButtonTintFollowsThePointerOverItsOwnColour) {
    Image* image = MakeImage(world, "button", canvas, {}, {200, 100});
    image->color = Color(0.5f, 0.5f, 0.5f, 1); // the game greys a spent button
    Button* b = image->gameObject()->AddComponent<Button>();
    const int mouse = EventSystem::kMousePointerId;
    EventSystem::PointerMove(mouse, kCentre);
    EXPECT_EQ(image->tint, b->colors.highlightedColor);
    EventSystem::PointerDown(mouse, kCentre);
    EXPECT_EQ(image->tint, b->colors.pressedColor);
    EventSystem::PointerUp(mouse, kCentre);
    // The button covers 440 to 640 across and 910 to 1010 down, so this point is well outside it.
    EventSystem::PointerMove(mouse, {10, 10});
    EXPECT_EQ(image->tint, b->colors.normalColor);
    // A plain field write, so the disabled tint is checked only after the layout pass.
    b->interactable = false;
    UiSystem::UpdateLayout(world);
    EXPECT_EQ(image->tint, b->colors.disabledColor);
    // The tint is kept apart from the colour, so the grey set by the game survives every state
    // change above.
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 1));
}

TEST_F(UiWidgetTest, SliderFillFollowsTheValue) {
    auto* bar = MakeRect(world, "bar", canvas, {}, {400, 40});
    auto* fill = MakeRect(world, "fill", bar->gameObject(), {}, {0, 0});
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    Slider* slider = bar->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;

    slider->SetMaxValue(200);
    slider->SetValue(50);
    // 50 of 200 is a quarter of the bar's 400. The fill starts at the bar's left edge, 540 - 200 =
    // 340.
    EXPECT_FLOAT_EQ(fill->Rect().width, 100);
    EXPECT_FLOAT_EQ(fill->Rect().x, 340);
    slider->SetValue(500); // clamped
    EXPECT_FLOAT_EQ(slider->value, 200);
    // Fields written directly show after the layout pass; an empty range reads as empty.
    slider->maxValue = 0;
    slider->value = 0;
    UiSystem::UpdateLayout(world);
    EXPECT_FLOAT_EQ(fill->Rect().width, 0);

    // A cooldown mask shrinking towards the top.
    slider->maxValue = 1;
    slider->direction = SliderDirection::TopToBottom;
    // The horizontal checks left the fill with no width. Full anchors bring back the 400 before
    // the slider shortens it along the other axis.
    fill->anchorMin = {0, 0};
    fill->anchorMax = {1, 1};
    slider->SetValue(0.25f);
    // A quarter of the bar's height of 40, held at its top edge, 960 - 20 = 940.
    EXPECT_FLOAT_EQ(fill->Rect().height, 10);
    EXPECT_FLOAT_EQ(fill->Rect().y, 940);
    EXPECT_FLOAT_EQ(fill->Rect().width, 400);

    slider->wholeNumbers = true;
    // The range is widened first, or 2.5 would be clamped to the old maximum of 1 and the rounding
    // would not show.
    slider->maxValue = 10;
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value, 2); // halves to even
}

TEST_F(UiWidgetTest, ToggleShowsItsGraphicAndNotifiesOnlyWhenAsked) {
    Image* box = MakeImage(world, "box", canvas, {}, {100, 100});
    Image* check = MakeImage(world, "check", box->gameObject(), {}, {80, 80});
    // The check mark lies over the centre of the box; as it is no raycast target, taps there go to
    // the box and its toggle.
    check->raycastTarget = false;
    Toggle* toggle = box->gameObject()->AddComponent<Toggle>();
    toggle->graphic = check;
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    // Hides the graphic at once but adds nothing to seen, which holds just the two taps at the
    // end.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->enabled());
    Tap(kCentre);
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->enabled());
    toggle->SetIsOn(true); // no change, no call
    Tap(kCentre);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
