// A small panel like the game's choice panels, laid out by the UI system and drawn through the
// frame renderer into a software surface at half the canvas size, then pressed like a player would.

#include "SurfaceTestSupport.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/TextDrawer.h"

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

using platformtest::Rgb;

constexpr Rgb kBlack{0, 0, 0}, kPanel{51, 51, 51}, kBlue{0, 0, 255}, kRed{255, 0, 0}, kYellow{255, 255, 0},
    kCyan{0, 255, 255}, kMagenta{255, 0, 255};

struct UiSceneTest : ::testing::Test {
    World world;
    ContentStore store{TEST_FIXTURE_DIR "/content"};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::FrameRenderer> frame;
    UiDrawList list;

    CanvasGroup* group = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    int buttonClicks = 0, rowClicks = 0;

    RectTransform* Rect(const std::string& name, GameObject* parent, Vector2 position, Vector2 size,
                        Vector2 anchor = {0.5f, 0.5f}) {
        auto* rt = world.CreateGameObject(name, parent)->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->anchoredPosition = position;
        rt->sizeDelta = size;
        return rt;
    }
    Image* Picture(const std::string& name, GameObject* parent, Vector2 position, Vector2 size, Color color,
                   Vector2 anchor = {0.5f, 0.5f}) {
        Image* image = Rect(name, parent, position, size, anchor)->gameObject()->AddComponent<Image>();
        image->color = color;
        return image;
    }
    Text* Label(GameObject* parent, const std::string& text, int fontSize) {
        RectTransform* rt = Rect("label", parent, {0, 20}, {-20, 160});
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 0};
        rt->pivot = {0.5f, 0};
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        t->raycastTarget = false;
        return t;
    }

    void SetUp() override {
        EventSystem::Reset();
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        frame = std::make_unique<platform::FrameRenderer>(renderer, store);

        GameObject* canvas = world.CreateGameObject("canvas");
        canvas->AddComponent<Canvas>();
        // The panel: canvas (40, 40) to (1040, 1880).
        Image* panel = Picture("panel", canvas, {}, {-80, -80}, {0.2f, 0.2f, 0.2f, 1});
        panel->GetComponent<RectTransform>()->anchorMin = {0, 0};
        panel->GetComponent<RectTransform>()->anchorMax = {1, 1};
        group = panel->gameObject()->AddComponent<CanvasGroup>();

        // Three cells of 300 x 400 from (60, 80), 30 apart; each an icon and two lines of text.
        RectTransform* grid = Rect("grid", panel->gameObject(), {0, -40}, {960, 400}, {0.5f, 1});
        grid->pivot = {0.5f, 1};
        auto* layout = grid->gameObject()->AddComponent<GridLayoutGroup>();
        layout->cellSize = {300, 400};
        layout->spacing = {30, 0};
        layout->constraint = GridConstraint::FixedColumnCount;
        layout->constraintCount = 3;
        const char* texts[] = {"水诀\n<color=green>伤害 +10%</color>",
                               "雷诀 Lv2\n范围<color=green>扩大</color>",
                               "兽诀 beast breath 冷却缩短 cooldown"};
        for (const char* text : texts) {
            Image* cell = Picture("cell", grid->gameObject(), {}, {100, 100}, {0, 0, 1, 1});
            Picture("icon", cell->gameObject(), {0, -80}, {100, 100}, {1, 0, 0, 1}, {0.5f, 1});
            Label(cell->gameObject(), text, 48);
        }

        // A button: (340, 600) to (740, 720).
        Image* face = Picture("button", panel->gameObject(), {0, 300}, {400, 120}, {1, 1, 0, 1});
        button = face->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this] { ++buttonClicks; });

        // A switch: (480, 780) to (600, 900), its check mark 80 wide in the middle.
        Image* box = Picture("toggle", panel->gameObject(), {0, 120}, {120, 120}, {0.5f, 0.5f, 0.5f, 1});
        toggle = box->gameObject()->AddComponent<Toggle>();
        toggle->transition = Transition::None;
        toggle->graphic = Picture("check", box->gameObject(), {}, {80, 80}, {0, 1, 1, 1});

        // A bar: (140, 950) to (940, 1010), a quarter full.
        Image* track = Picture("bar", panel->gameObject(), {0, -20}, {800, 60}, {0, 0, 0, 1});
        slider = track->gameObject()->AddComponent<Slider>();
        Image* fill = Picture("fill", track->gameObject(), {}, {0, 0}, {1, 0, 0, 1});
        fill->GetComponent<RectTransform>()->anchorMin = {0, 0};
        fill->GetComponent<RectTransform>()->anchorMax = {1, 1};
        slider->fillRect = fill->GetComponent<RectTransform>();
        slider->value = 0.25f;

        // A list window (140, 1210) to (940, 1610) over twenty 80-high rows, 10 apart, padded by 10.
        Image* window = Picture("window", panel->gameObject(), {0, -450}, {800, 400}, {0.3f, 0.3f, 0.3f, 1});
        window->gameObject()->AddComponent<RectMask>();
        scroll = window->gameObject()->AddComponent<ScrollRect>();
        content = Rect("content", window->gameObject(), {}, {0, 0}, {0, 1});
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        auto* column = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->padding = {10, 10, 10, 10};
        column->spacing = 10;
        column->childControlWidth = column->childForceExpandWidth = true;
        content->gameObject()->AddComponent<ContentSizeFitter>();
        scroll->content = content;
        for (int i = 0; i < 20; ++i) {
            Image* row = Picture("row" + std::to_string(i), content->gameObject(), {}, {100, 80},
                                 i % 2 ? Color{1, 1, 1, 1} : Color{1, 0, 1, 1});
            row->gameObject()->AddComponent<Button>()->onClick.AddListener([this] { ++rowClicks; });
        }
    }
    void TearDown() override {
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
        Time::SetTimeScale(1);
    }

    void Render() {
        UiSystem::UpdateLayout(world);
        UiSystem::CollectDrawList(world, list);
        frame->Draw(world, &list);
        SDL_RenderFlush(renderer);
        if (const char* shot = std::getenv("UI_SCENE_SHOT")) IMG_SavePNG(surface, shot);
    }
    // The surface pixel under a canvas point.
    Rgb At(float cx, float cy) const { return platformtest::PixelAt(surface, int(cx / 2), int(cy / 2)); }
    // Pixels in a canvas rectangle that pass `test`, with the mean x of those, canvas pixels.
    template <class F>
    int Count(float x0, float y0, float x1, float y1, F&& test, float* meanX = nullptr) const {
        int n = 0;
        double sum = 0;
        for (float y = y0; y < y1; y += 2)
            for (float x = x0; x < x1; x += 2)
                if (test(At(x, y))) ++n, sum += x;
        if (meanX) *meanX = n ? float(sum / n) : 0;
        return n;
    }
    void Tap(int id, Vector2 at) {
        EventSystem::PointerDown(id, at);
        EventSystem::PointerUp(id, at);
    }
};

TEST_F(UiSceneTest, PanelFadesInOnRealTimeWhilePaused) {
    group->alpha = 0;
    Time::SetTimeScale(0);
    DOFloat(
        group, [this] { return group->alpha; }, [this](float a) { group->alpha = a; }, 1, 0.2f)
        .SetUpdate(true);
    Render();
    EXPECT_EQ(At(20, 20), kBlack);
    EXPECT_EQ(At(540, 660), kBlack); // nothing of the panel shows yet
    HeadlessRunner runner(world);
    runner.RunFrames(6); // half way
    Render();
    Rgb half = At(540, 660);
    EXPECT_GT(half.r, 60);
    EXPECT_LT(half.r, 250); // not there yet
    EXPECT_LT(half.b, 30);
    runner.RunFrames(10);
    Render();
    EXPECT_EQ(At(540, 660), kYellow);
    EXPECT_EQ(At(50, 50), kPanel);
}

TEST_F(UiSceneTest, LaysOutAndDraws) {
    Render();
    EXPECT_EQ(At(20, 20), kBlack); // outside the panel's 40 pixel inset
    EXPECT_EQ(At(50, 50), kPanel);
    // Grid cells and the gaps between them, the icon at each cell's top.
    for (float x : {70.0f, 350.0f, 400.0f, 680.0f, 730.0f, 1010.0f})
        EXPECT_EQ(At(x, 90), kBlue) << x;
    EXPECT_EQ(At(375, 300), kPanel);
    EXPECT_EQ(At(705, 300), kPanel);
    EXPECT_EQ(At(210, 120), kRed);
    EXPECT_EQ(At(210, 100), kBlue);
    EXPECT_EQ(At(870, 200), kRed);
    // Button, switch with its check mark, bar a quarter full.
    EXPECT_EQ(At(350, 610), kYellow);
    EXPECT_EQ(At(730, 710), kYellow);
    EXPECT_EQ(At(540, 840), kCyan);
    EXPECT_EQ(At(490, 790), (Rgb{128, 128, 128}));
    EXPECT_EQ(At(150, 980), kRed);
    EXPECT_EQ(At(330, 980), kRed);
    EXPECT_EQ(At(350, 980), kBlack);
    // List rows inside the window; row 4 is cut at the window's bottom, row 5 not drawn.
    EXPECT_EQ(At(150, 1224), kMagenta);
    EXPECT_EQ(At(540, 1314), (Rgb{255, 255, 255}));
    EXPECT_EQ(At(540, 1604), kMagenta);
    EXPECT_EQ(At(540, 1620), kPanel);
    EXPECT_EQ(At(540, 1700), kPanel);
    EXPECT_EQ(At(144, 1400), (Rgb{77, 77, 77})); // the window's own padding

    if (!frame->Text().HasFont()) GTEST_SKIP() << "no CJK font installed";
    // Texts: (70, 300) to (350, 460) in the first cell. White and green ink stays inside its box,
    // centred, and the wrapped third text stays inside its cell too.
    auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto green = [](Rgb c) { return c.g > 90 && c.r < 60 && c.b < 60; };
    auto ink = [](Rgb c) { return c.r > 150 || c.g > 90; };
    float mean = 0;
    EXPECT_GT(Count(70, 300, 350, 380, white, &mean), 40);
    EXPECT_NEAR(mean, 210, 20);
    EXPECT_GT(Count(70, 380, 350, 460, green, &mean), 40);
    EXPECT_NEAR(mean, 210, 30);
    EXPECT_EQ(Count(70, 300, 350, 380, green), 0); // the colour run starts on the second line
    for (float x0 : {60.0f, 390.0f, 720.0f}) {
        EXPECT_EQ(Count(x0, 200, x0 + 10, 480, ink), 0) << x0;
        EXPECT_EQ(Count(x0 + 290, 200, x0 + 300, 480, ink), 0) << x0;
    }
    EXPECT_GT(Count(730, 300, 1010, 460, white), 100);
}

TEST_F(UiSceneTest, PointerPressesClicksAndLocks) {
    Render();
    const int mouse = EventSystem::kMousePointerId;
    const Vector2 onButton{540, 660};
    // Hover and press tint the button over its own colour.
    EventSystem::PointerMove(mouse, onButton);
    Render();
    EXPECT_EQ(At(540, 660), (Rgb{245, 245, 0}));
    EventSystem::PointerDown(mouse, onButton);
    Render();
    EXPECT_EQ(At(540, 660), (Rgb{199, 199, 0}));
    EventSystem::PointerUp(mouse, onButton);
    EXPECT_EQ(buttonClicks, 1);
    // A press that leaves the button before it lifts clicks nothing, on its way back neither.
    EventSystem::PointerDown(mouse, onButton);
    EventSystem::PointerMove(mouse, {540, 300});
    EventSystem::PointerUp(mouse, {540, 300});
    EXPECT_EQ(buttonClicks, 1);
    Tap(3, onButton);
    EXPECT_EQ(buttonClicks, 2);
    EventSystem::PointerDown(3, onButton);
    EventSystem::PointerMove(3, {100, 660});
    EventSystem::PointerMove(3, onButton);
    EventSystem::PointerUp(3, onButton); // back over it: that still counts as a click
    EXPECT_EQ(buttonClicks, 3);

    // The switch flips and hides its mark; the bar takes no press.
    Tap(0, {540, 840});
    EXPECT_FALSE(toggle->isOn);
    Render();
    EXPECT_EQ(At(540, 840), (Rgb{128, 128, 128}));
    Tap(0, {200, 980});
    EXPECT_FLOAT_EQ(slider->value, 0.25f);

    // A locked panel swallows presses, and its button shows as disabled.
    group->interactable = false;
    Render();
    Tap(0, onButton);
    Tap(0, {540, 840});
    Tap(mouse, {540, 1250});
    EXPECT_EQ(buttonClicks, 3);
    EXPECT_FALSE(toggle->isOn);
    EXPECT_EQ(rowClicks, 0);
    EXPECT_EQ(At(540, 660), (Rgb{124, 124, 25})); // dimmed and half see-through
    EXPECT_TRUE(EventSystem::IsPointerOverUi(onButton));
}

TEST_F(UiSceneTest, ListScrollsUnderTheFingerWithoutClickingRows) {
    Render();
    const Vector2 onRow2{540, 1420}; // row 2: 1400 to 1480
    Tap(0, onRow2);
    EXPECT_EQ(rowClicks, 1);
    // Small steps: the drag begins past the threshold, and the way before it counts.
    EventSystem::PointerDown(0, onRow2);
    for (float dy = -6; dy >= -180; dy -= 6)
        EventSystem::PointerMove(0, onRow2 + Vector2(0, dy));
    EventSystem::PointerUp(0, onRow2 + Vector2(0, -180));
    EXPECT_EQ(rowClicks, 1);
    EXPECT_FLOAT_EQ(content->Rect().y, 1210 - 180);
    Render();
    // Row 2 now lies at 1220 to 1300; what scrolled above the window is clipped.
    EXPECT_EQ(At(540, 1230), kMagenta);
    EXPECT_EQ(At(540, 1200), kPanel);
    EXPECT_EQ(EventSystem::ObjectAt({540, 1200})->name, "panel");
    // A row that scrolled into view takes taps where it now is.
    EXPECT_EQ(EventSystem::ObjectAt({540, 1590})->name, "row6");
    Tap(0, {540, 1590});
    EXPECT_EQ(rowClicks, 2);
}

} // namespace

TEST_F(UiSceneTest, GroupFadeAndOwnFadeDimAnOutlinedTextAlike) {
    if (!frame->Text().HasFont()) GTEST_SKIP() << "no CJK font installed";
    group->gameObject()->SetActive(false);
    GameObject* canvas = world.CreateGameObject("numbers");
    canvas->AddComponent<Canvas>();
    auto* fade = canvas->AddComponent<CanvasGroup>();
    Text* text = Rect("number", canvas, {}, {1000, 400})->gameObject()->AddComponent<Text>();
    text->text = "暴击 999";
    text->fontSize = 160;
    text->outlineColor = {1, 0, 0, 1};
    auto redAndWhite = [this] {
        long red = 0, white = 0;
        for (float y = 760; y < 1160; y += 2)
            for (float x = 40; x < 1040; x += 2) {
                Rgb c = At(x, y);
                red += c.r - c.g;
                white += c.g;
            }
        return std::pair{red, white};
    };
    fade->alpha = 0.5f;
    Render();
    auto byGroup = redAndWhite();
    fade->alpha = 1;
    text->color.a = 0.5f;
    Render();
    auto byOwn = redAndWhite();
    EXPECT_GT(byOwn.first, 0);
    EXPECT_NEAR(double(byGroup.first), double(byOwn.first), 0.02 * double(byOwn.first));
    EXPECT_NEAR(double(byGroup.second), double(byOwn.second), 0.02 * double(byOwn.second));
}
