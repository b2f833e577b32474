/*
 * Checks how a rectangle's anchors, pivot, position, size and scale become canvas pixels on a
 * canvas of 1080 x 1920. Positions and anchors count y upwards, while Rect() gives a top-left
 * corner with y downwards, so the expected values flip between the two. Rect() is read straight
 * after fields change, with no layout pass in between; only the tween test has to run frames.
 */
#include "UiTestSupport.h"

#include "engine/HeadlessRunner.h"
#include "engine/Tweens.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {

// Allows a thousandth of a pixel for float rounding; what tells which rectangle or table row
// failed.
void ExpectRect(const UiRect& r, float x, float y, float w, float h, const char* what = "") {
    EXPECT_NEAR(r.x, x, 1e-3) << what;
    EXPECT_NEAR(r.y, y, 1e-3) << what;
    EXPECT_NEAR(r.width, w, 1e-3) << what;
    EXPECT_NEAR(r.height, h, 1e-3) << what;
}

struct UiRectTransformTest : ::testing::Test {
    World world;
    GameObject* canvas = MakeCanvas(world, "canvas");
};

TEST_F(UiRectTransformTest, AnchorsPivotAndSizeGiveCanvasPixels) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
        UiRect expected; // top-left, y down
    };
    // A side is the anchor span times the parent's side, plus sizeDelta: full stretch gives 1080 -
    // 40 = 1040. The position then places the pivot: the bottom strip's is 30 above the lower
    // edge, at canvas y 1890, so the 100 high strip starts at 1790.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935, 100, 50}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 20, 100, 50}},
        {"pivot bottom-right", {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {0, 0}, {100, 100}, {440, 860, 100, 100}},
        {"full stretch with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, {0, 1790, 1080, 100}},
        {"stretch pivot shifts", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-100, -100}, {5, 95, 980, 1820}},
    };
    for (const Case& c : cases) {
        auto* rt = MakeRect(world, c.what, canvas, c.position, c.sizeDelta);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        ExpectRect(rt->Rect(), c.expected.x, c.expected.y, c.expected.width, c.expected.height, c.what);
    }
}

TEST_F(UiRectTransformTest, ScaleAndPositionNestDownTheTree) {
    auto* panel = MakeRect(world, "panel", canvas, {0, 0}, {400, 400});
    panel->gameObject()->SetLocalScale({0.5f, 0.5f, 1});
    // Anchored to the panel's top-left corner.
    auto* cell = MakeRect(world, "cell", panel->gameObject(), {0, 0}, {100, 100}, {0, 1});
    // Without this the cell would be centred on the panel's corner instead of starting there.
    cell->pivot = {0, 1};
    ExpectRect(panel->Rect(), 440, 860, 200, 200, "panel");
    ExpectRect(cell->Rect(), 440, 860, 50, 50, "cell");
    // A local position moves by the parent's scale; the own scale works about the pivot.
    cell->gameObject()->SetLocalPosition({20, -20, 0});
    // The own scale of 2 under the panel's 0.5 comes to 1, so the side is 100 again. The offset of
    // 20 takes the panel's scale alone and becomes 10.
    cell->gameObject()->SetLocalScale({2, 2, 1});
    ExpectRect(cell->Rect(), 450, 870, 100, 100, "moved cell");
    EXPECT_EQ(cell->Size(), Vector2(100, 100)); // own pixels, before scale
    EXPECT_TRUE(cell->Contains({451, 871}));
    EXPECT_FALSE(cell->Contains({449, 871}));

    // Places the pivot, here the top-left corner, in canvas pixels whatever the panel's scale is.
    cell->SetCanvasPosition({600, 1000});
    ExpectRect(cell->Rect(), 600, 1000, 100, 100, "placed cell");

    // A stretched rectangle keeps its anchors when sized.
    auto* bar = MakeRect(world, "bar", panel->gameObject(), {0, 0}, {-20, 0});
    bar->anchorMin = {0, 0};
    bar->anchorMax = {1, 0};
    // The anchors span the panel's 400, so a width of 300 needs a sizeDelta of -100.
    bar->SetSize({300, 40});
    EXPECT_EQ(bar->Size(), Vector2(300, 40));
    EXPECT_EQ(bar->anchorMax, Vector2(1, 0));
}

TEST_F(UiRectTransformTest, TweensScaleAndResizeUi) {
    auto* panel = MakeRect(world, "panel", canvas, {0, 0}, {200, 100});
    panel->gameObject()->SetLocalScale(Vector3::Zero());
    Time::SetTimeScale(0); // panels pop in on real time while the game is paused
    DOScale(panel->gameObject(), 1, 0.15f).SetUpdate(true);
    DOSizeDelta(panel, Vector2(400, 100), 0.15f).SetUpdate(true);
    // A scale of zero shrinks the rectangle to its pivot, the canvas centre.
    ExpectRect(panel->Rect(), 540, 960, 0, 0, "before");
    // The frames must cover 0.15 s of real time; on scaled time both tweens would stay at their
    // start.
    HeadlessRunner(world).RunFrames(20);
    ExpectRect(panel->Rect(), 340, 910, 400, 100, "after");
}

} // namespace
