/*
 * Builds small interface trees in a World and checks the flat draw list collected from them: its
 * order, its final colours, sizes and clips, and its storage. The tests share one list held by the
 * fixture and refilled by Sprites(), which lays the world out and then collects. The order test
 * compares the strings Sprites() returns, while the others ignore them and read the list itself.
 * Between calls a test changes the tree, or leaves it alone to see that the list's memory stays
 * put.
 */
#include "UiTestSupport.h"

#include "engine/HeadlessRunner.h"
#include "engine/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::MakeRect;

namespace {

struct UiDrawListTest : ::testing::Test {
    World world;
    UiDrawList list;
    // Layout runs before collection so that the list reflects the tree as it stands now. An image
    // yields its sprite's key and a text its source string with the tags still in, so one vector
    // shows the order of both kinds.
    std::vector<std::string> Sprites() {
        UiSystem::UpdateLayout(world);
        UiSystem::CollectDrawList(world, list);
        std::vector<std::string> out;
        for (auto& item : list)
            out.push_back(item.kind == UiDrawItem::Kind::Image ? SpriteIds::Key(item.image.sprite)
                                                               : item.text.text);
        return out;
    }
};

TEST_F(UiDrawListTest, CanvasesDrawBackToFrontAndTreesInOrder) {
    GameObject* top = MakeCanvas(world, "top", 10);
    GameObject* back = MakeCanvas(world, "back", -1);
    GameObject* mid = MakeCanvas(world, "mid", 10); // ties with top, made later: drawn after it
    MakeImage(world, "t", top, {}, {10, 10})->sprite = "top";
    Image* panel = MakeImage(world, "p", back, {}, {10, 10});
    panel->sprite = "panel";
    MakeImage(world, "c", panel->gameObject(), {}, {10, 10})->sprite = "child";
    MakeImage(world, "s", back, {}, {10, 10})->sprite = "sibling";
    MakeImage(world, "m", mid, {}, {10, 10})->sprite = "mid";
    // Two ways to be left out: an inactive object, and a disabled Image on an active one.
    Image* hidden = MakeImage(world, "h", back, {}, {10, 10});
    hidden->sprite = "hidden";
    hidden->gameObject()->SetActive(false);
    MakeImage(world, "off", back, {}, {10, 10})->SetEnabled(false);
    Text* label = MakeRect(world, "label", mid, {}, {100, 50})->gameObject()->AddComponent<Text>();
    label->text = "<color=red>x</color>";

    EXPECT_EQ(Sprites(),
              (std::vector<std::string>{"panel", "child", "sibling", "top", "mid", "<color=red>x</color>"}));
    // Switching off the canvas object takes its label away along with its image.
    mid->SetActive(false);
    EXPECT_EQ(Sprites(), (std::vector<std::string>{"panel", "child", "sibling", "top"}));
}

TEST_F(UiDrawListTest, GroupAlphaScaleAndMasksFoldIn) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    Image* panel = MakeImage(world, "panel", canvas, {}, {400, 400});
    panel->color = Color(1, 0, 0, 0.8f);
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    panel->gameObject()->AddComponent<RectMask>();
    Image* inner = MakeImage(world, "inner", panel->gameObject(), {}, {100, 100});
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    innerGroup->alpha = 0.5f;
    Text* text =
        MakeRect(world, "text", panel->gameObject(), {200, 0}, {200, 50})->gameObject()->AddComponent<Text>();
    text->text = "呼吸";
    text->fontSize = 40;
    panel->gameObject()->SetLocalScale({0.5f, 0.5f, 1});

    Sprites();
    ASSERT_EQ(list.size(), 3u);
    // Alphas multiply down the tree: 0.8 * 0.5 = 0.4 here, and 0.5 * 0.5 = 0.25 for the inner
    // image, which lies under both groups.
    EXPECT_FLOAT_EQ(list[0].image.color.a, 0.4f);
    EXPECT_FALSE(list[0].clipped); // the mask clips what lies below it, not itself
    EXPECT_FLOAT_EQ(list[1].image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(list[1].image.rect.width, 50);
    EXPECT_TRUE(list[1].clipped);
    // The mask is the panel's rectangle after scaling: 400 becomes 200 wide, centred on x = 540,
    // so it runs from 440 to 640.
    EXPECT_FLOAT_EQ(list[1].clip.x, 440);
    EXPECT_FLOAT_EQ(list[1].clip.width, 200);
    // The text sits half outside the mask: it is drawn clipped, at the scaled size.
    EXPECT_EQ(list[2].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(list[2].text.fontSize, 20);
    // The offset of 200 and the width of 200 both halve, so the text runs from 590 to 690, across
    // the mask's edge at 640.
    EXPECT_FLOAT_EQ(list[2].text.rect.x, 540 + 100 - 50);
    EXPECT_TRUE(list[2].clipped);

    // A group faded out draws nothing; fading one image with DOFade shows at once.
    group->alpha = 1;
    // The inner image fades to 0 and leaves the list; the text is its sibling, so it stays. With
    // the outer group back at 1, the text's new colour arrives undimmed.
    DOFade(inner, 0, 0.1f);
    DOColor(text, Color(0, 1, 0, 1), 0.1f);
    HeadlessRunner(world).RunFrames(10);
    Sprites();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].text.color, Color(0, 1, 0, 1));
    group->alpha = 0;
    Sprites();
    EXPECT_TRUE(list.empty());
}

TEST_F(UiDrawListTest, ASteadyFrameReusesTheListStorage) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    for (int i = 0; i < 20; ++i) {
        Text* t = MakeRect(world, "t", canvas, {}, {100, 50})->gameObject()->AddComponent<Text>();
        t->text = "a text long enough to live on the heap " + std::to_string(i);
    }
    Sprites();
    // Taken after the first call, which has already grown the storage. The texts are long because
    // a short string keeps its characters inside the item, where the second pointer check would
    // prove nothing more than the first.
    const UiDrawItem* items = list.data();
    const char* firstText = list[0].text.text.data();
    Sprites();
    EXPECT_EQ(list.data(), items);
    EXPECT_EQ(list[0].text.text.data(), firstText);
}

} // namespace
