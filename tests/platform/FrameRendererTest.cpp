#include "platform/render/FrameRenderer.h"
#include "SurfaceTestSupport.h"
#include "platform/render/TextDrawer.h"
#include "platform/render/TextureCache.h"

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/TextMetrics.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using platformtest::Rgb;

constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBg{20, 40, 60};

// A 540 x 960 screenshot-style target: half the canvas, so one world unit is 96 pixels with the
// camera's default size of 5 (canvas 1920 / 10 units = 192 canvas pixels per unit).
struct FrameRendererTest : ::testing::Test {
    World world;
    ContentStore store{TEST_FIXTURE_DIR "/content"};
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<platform::FrameRenderer> frame;
    Camera* camera = nullptr;

    void SetUp() override {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        ASSERT_TRUE(renderer) << SDL_GetError();
        frame = std::make_unique<platform::FrameRenderer>(renderer, store);
        GameObject* eye = world.CreateGameObject("camera");
        camera = eye->AddComponent<Camera>();
        camera->backgroundColor = {20 / 255.0f, 40 / 255.0f, 60 / 255.0f, 1};
    }
    void TearDown() override {
        frame.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SpriteRenderer* Sprite(const char* key, Vector3 at, int order = 0, Vector2 size = {1, 1}) {
        GameObject* go = world.CreateGameObject(key);
        go->SetLocalPosition(at);
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = key;
        s->sortingOrder = order;
        s->size = size;
        return s;
    }
    void Render(const ui::UiDrawList* ui = nullptr) {
        frame->Draw(world, ui);
        SDL_RenderFlush(renderer);
    }
    Rgb At(int x, int y) const { return platformtest::PixelAt(surface, x, y); }
    // Surface pixel of a world point, with the camera at rest at the origin.
    static SDL_Point Px(float wx, float wy) { return {int(270 + wx * 96), int(480 - wy * 96)}; }
    Rgb AtWorld(float wx, float wy) const {
        SDL_Point p = Px(wx, wy);
        return At(p.x, p.y);
    }
};

TEST_F(FrameRendererTest, SpriteLandsWhereTheCameraSees) {
    Sprite("Sprites/Test/red", {2, 1});
    Render();
    EXPECT_EQ(AtWorld(2, 1), kRed);
    EXPECT_EQ(AtWorld(2.4f, 1.4f), kRed);
    EXPECT_EQ(AtWorld(2.6f, 1), kBg); // half a unit wide each side
    EXPECT_EQ(AtWorld(0, 0), kBg);
    EXPECT_EQ(frame->LastStats().sprites, 1);

    // The camera moved onto the sprite: it is drawn at the centre.
    camera->gameObject()->SetLocalPosition({2, 1, 0});
    Render();
    EXPECT_EQ(At(270, 480), kRed);

    // A turned camera (the rotation shake) turns the view: world +x now points down the screen.
    camera->gameObject()->SetLocalPosition({0, 0, 0});
    camera->gameObject()->SetLocalRotation(90);
    Render();
    EXPECT_EQ(AtWorld(2, 1), kBg);
    EXPECT_EQ(At(270 + 96, 480 + 2 * 96), kRed);
}

TEST_F(FrameRendererTest, ScaleRotationAndFlipFollowTheObject) {
    SpriteRenderer* s = Sprite("Sprites/Test/halves", {0, 0});
    GameObject* parent = world.CreateGameObject("parent");
    parent->SetLocalScale({2, 1, 1});
    s->gameObject()->SetParent(parent, false);
    Render();
    EXPECT_EQ(AtWorld(-0.9f, 0), kRed); // world width 2: the parent's scale counts
    EXPECT_EQ(AtWorld(0.9f, 0), kBlue);
    s->flipX = true;
    Render();
    EXPECT_EQ(AtWorld(-0.9f, 0), kBlue);
    s->flipX = false;
    s->gameObject()->SetLocalRotation(180);
    Render();
    EXPECT_EQ(AtWorld(-0.9f, 0), kBlue);
}

TEST_F(FrameRendererTest, SortingOrderThenCreationOrder) {
    Sprite("Sprites/Test/red", {0, 0}, 5);
    Sprite("Sprites/Test/blue", {0.5f, 0}, 1); // created later but below
    Render();
    EXPECT_EQ(AtWorld(0.25f, 0), kRed);
    EXPECT_EQ(AtWorld(0.75f, 0), kBlue);

    Sprite("Sprites/Test/blue", {-0.5f, 0}, 5); // same order as red, created after it: on top
    Render();
    EXPECT_EQ(AtWorld(-0.25f, 0), kBlue);

    // A line with a higher order covers both.
    GameObject* go = world.CreateGameObject("line");
    auto* line = go->AddComponent<LineRenderer>();
    line->points = {{-2, 0, 0}, {2, 0, 0}};
    line->width = 0.2f;
    line->sortingOrder = 9;
    Render();
    EXPECT_EQ(AtWorld(0.25f, 0), kWhite);
    EXPECT_EQ(AtWorld(0.25f, 0.2f), kRed);
}

TEST_F(FrameRendererTest, HitFlashIsAWhiteSilhouetteWhateverTheTint) {
    SpriteRenderer* s = Sprite("Sprites/Test/dot", {0, 0});
    s->material = SpriteMaterial::HitFlash;
    Render();
    EXPECT_EQ(AtWorld(0, 0), kWhite);
    EXPECT_EQ(AtWorld(0.45f, 0.45f), kBg); // outside the circle stays clear
    s->color = {1, 0, 0, 1};               // an elite's red tint
    Render();
    EXPECT_EQ(AtWorld(0, 0), kWhite);
}

TEST_F(FrameRendererTest, TiledSpriteRepeatsAndCutsTheLastTile) {
    SpriteRenderer* s = Sprite("Sprites/Test/halves", {0, 0}, 0, {2.5f, 1});
    s->drawMode = SpriteDrawMode::Tiled;
    s->tileSize = {1, 1};
    Render();
    // Tiles from the left edge at -1.25: red then blue in each unit, the last one cut at half.
    for (float start : {-1.25f, -0.25f, 0.75f}) {
        EXPECT_EQ(AtWorld(start + 0.25f, 0), kRed) << start;
        if (start < 0.75f) {
            EXPECT_EQ(AtWorld(start + 0.75f, 0), kBlue) << start;
        }
    }
    EXPECT_EQ(AtWorld(1.4f, 0), kBg);
    EXPECT_EQ(AtWorld(0.4f, 0.45f), kBlue); // full height covered

    // A tile size that does not divide the size: the cut row and column still draw.
    s->size = {2.1f, 1};
    s->tileSize = {0.7f, 0.7f};
    Render();
    EXPECT_EQ(AtWorld(-1.0f, 0.45f), kRed);
    EXPECT_EQ(AtWorld(0.9f, 0.45f), kBlue);
    EXPECT_EQ(AtWorld(1.2f, 0), kBg);
}

TEST_F(FrameRendererTest, MissingSpriteIsReportedOnceAndDrawsNothing) {
    SetLogQuiet(true);
    int before = ErrorCount();
    Sprite("Sprites/Test/nothingHere", {0, 0});
    Render();
    Render();
    SetLogQuiet(false);
    EXPECT_EQ(ErrorCount() - before, 1);
    EXPECT_EQ(AtWorld(0, 0), kBg);
    EXPECT_EQ(frame->LastStats().sprites, 0);
}

TEST_F(FrameRendererTest, SvgIsRasterisedPerSizeBucketOnce) {
    SpriteRenderer* s = Sprite("Sprites/Test/red", {0, 0});
    Render();
    int loads = frame->Textures().LoadCount();
    Render();
    s->size = {1.05f, 1.05f}; // same power-of-two bucket
    Render();
    EXPECT_EQ(frame->Textures().LoadCount(), loads);
    s->size = {4, 4};
    Render();
    EXPECT_EQ(frame->Textures().LoadCount(), loads + 1);
}

TEST_F(FrameRendererTest, UiImageFills) {
    // Canvas rectangle (100, 100) 400 x 400 is surface (50, 50) 200 x 200.
    struct Case {
        ui::ImageFill fill;
        float amount;
        SDL_Point inside, outside;
    };
    const Case cases[] = {
        {ui::ImageFill::Simple, 0.3f, {245, 245}, {255, 150}},
        {ui::ImageFill::Horizontal, 0.5f, {145, 150}, {155, 150}},
        {ui::ImageFill::Vertical, 0.5f, {150, 155}, {150, 145}},   // from the bottom
        {ui::ImageFill::Radial360, 0.25f, {200, 100}, {200, 200}}, // top-right quarter
        {ui::ImageFill::Radial360, 0.75f, {100, 200}, {100, 100}}, // all but the top-left
        {ui::ImageFill::Horizontal, 0.0f, {0, 0}, {60, 150}},
    };
    for (const Case& c : cases) {
        ui::UiDrawList list(1);
        list[0].image.rect = {100, 100, 400, 400};
        list[0].image.color = {1, 0, 0, 1};
        list[0].image.fill = c.fill;
        list[0].image.fillAmount = c.amount;
        Render(&list);
        if (c.amount > 0) {
            EXPECT_EQ(At(c.inside.x, c.inside.y), kRed) << int(c.fill) << " " << c.amount;
        }
        EXPECT_EQ(At(c.outside.x, c.outside.y), kBg) << int(c.fill) << " " << c.amount;
    }
}

TEST_F(FrameRendererTest, AWidePanelAtAFractionalPlaceHasNoSeamWhereItsPiecesMeet) {
    // Surface x 30.5 to 535.5: drawn in two pieces that meet between whole pixels.
    ui::UiDrawList list(1);
    list[0].image.rect = {61, 100, 1010, 400};
    list[0].image.color = {1, 0, 0, 1};
    Render(&list);
    for (int x = 31; x <= 534; ++x)
        ASSERT_EQ(At(x, 150), kRed) << "column " << x;
}

TEST_F(FrameRendererTest, UiPreserveAspectAndClip) {
    ui::UiDrawList list(2);
    list[0].image.rect = {100, 100, 400, 400};
    list[0].image.sprite = SpriteIds::Of("Sprites/Test/wide"); // 2:1, so it fills the middle half in height
    list[0].image.preserveAspect = true;
    list[1].image.rect = {600, 100, 400, 400};
    list[1].image.color = {0, 0, 1, 1};
    list[1].clipped = true;
    list[1].clip = {600, 100, 200, 400};
    Render(&list);
    EXPECT_EQ(At(150, 150), (Rgb{0, 255, 0}));
    EXPECT_EQ(At(150, 90), kBg);
    EXPECT_EQ(At(150, 210), kBg);
    EXPECT_EQ(At(390, 150), kBlue);
    EXPECT_EQ(At(410, 150), kBg); // clipped away
}

TEST_F(FrameRendererTest, UiItemsTurnAboutTheirPivot) {
    // A 400 x 40 bar at the canvas centre, stood up by a quarter turn counter-clockwise.
    ui::UiDrawList list(1);
    list[0].image.rect = {340, 940, 400, 40};
    list[0].image.color = {1, 0, 0, 1};
    list[0].rotation = 90;
    list[0].pivot = {540, 960};
    Render(&list);
    EXPECT_EQ(At(270, 390), kRed); // canvas (540, 780): above the centre
    EXPECT_EQ(At(270, 570), kRed);
    EXPECT_EQ(At(360, 480), kBg); // where the flat bar's right end would be
    // A small turn about an off-centre pivot: the far end swings up (canvas y down).
    list[0].rotation = 10;
    list[0].pivot = {340, 960};
    Render(&list);
    EXPECT_EQ(At(360, 450), kRed); // canvas (720, 900): 180 px along, 60 px up
    EXPECT_EQ(At(360, 480), kBg);
}

TEST_F(FrameRendererTest, TextDrawsAndCachesItsGlyphs) {
    if (!frame->Text().HasFont()) GTEST_SKIP() << "no CJK font installed";
    ui::UiDrawList list(1);
    list[0].kind = ui::UiDrawItem::Kind::Text;
    list[0].text.rect = {0, 0, 1080, 300};
    list[0].text.text = "伤害 <color=#0000ff>123</color>";
    list[0].text.fontSize = 120;
    list[0].text.color = {1, 0, 0, 1};
    Render(&list);
    EXPECT_GT(frame->LastStats().glyphsRasterised, 0);
    int red = 0, blue = 0;
    for (int y = 0; y < 150; ++y)
        for (int x = 0; x < 540; ++x) {
            Rgb c = At(x, y);
            red += c.r > 200 && c.b < 60;
            blue += c.b > 200 && c.r < 60;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);

    Render(&list);
    EXPECT_EQ(frame->LastStats().glyphsRasterised, 0);
    list[0].text.text = "伤害 <color=#0000ff>321</color>"; // a changing number reuses its digits
    Render(&list);
    EXPECT_EQ(frame->LastStats().glyphsRasterised, 0);
    EXPECT_EQ(frame->LastStats().texts, 1);

    // World text, centred on its object.
    GameObject* go = world.CreateGameObject("number");
    auto* mesh = go->AddComponent<TextMesh>();
    mesh->text = "88";
    mesh->fontSize = 1;
    mesh->color = {1, 1, 1, 1};
    Render();
    int lit = 0, left = 0;
    for (int y = 480 - 48; y < 480 + 48; ++y)
        for (int x = 270 - 96; x < 270 + 96; ++x)
            if (At(x, y) == kWhite) ++lit, left += x < 270;
    EXPECT_GT(lit, 100);
    EXPECT_NEAR(double(left) / lit, 0.5, 0.1);
}

TEST_F(FrameRendererTest, MeasurerWrapsLatinAtSpacesAndCjkPerCharacter) {
    if (!frame->Text().HasFont()) GTEST_SKIP() << "no CJK font installed";
    Vector2 one = ui::MeasureText("word", 40, 0);
    Vector2 two = ui::MeasureText("word word", 40, one.x * 1.5f);
    EXPECT_NEAR(two.y, 2 * one.y, 0.5f);
    EXPECT_NEAR(two.x, one.x, 0.5f); // the second word moved down whole
    Vector2 cjk = ui::MeasureText("一二三四五六", 40, 40 * 3.5f);
    EXPECT_NEAR(cjk.y, 2 * one.y, 0.5f);
    Vector2 tagged = ui::MeasureText("<color=green>word</color>", 40, 0);
    EXPECT_EQ(tagged.x, one.x);
    Vector2 lines = ui::MeasureText("a\nb\nc", 40, 0);
    EXPECT_NEAR(lines.y, 3 * one.y, 0.5f);
}

} // namespace

TEST_F(FrameRendererTest, ATurnedViewOfAHugeSpriteDrawsWholeAndSafely) {
    // A road tile far larger than the view, seen through a camera turned by a shake: the software
    // rasteriser used for screenshots cannot take such triangles whole.
    Sprite("Sprites/Test/red", {0, 0}, 0, {40, 60});
    camera->gameObject()->SetRotation(0.7f);
    Render();
    for (auto [x, y] : {std::pair{2, 2}, {537, 2}, {270, 480}, {2, 957}, {537, 957}})
        EXPECT_EQ(At(x, y), kRed) << x << "," << y;
}

// A crowd of turned, mirrored, tinted and flashing sprites of several pictures over faint shadows
// and texts goes to the renderer in a couple of batches (one atlas page), and leaving out what the
// crowd hides changes no pixel.
TEST_F(FrameRendererTest, ACrowdDrawsInAFewBatchesAndWhatItHidesIsLeftOutExactly) {
    const char* kinds[] = {"Sprites/Test/red", "Sprites/Test/blue", "Sprites/Test/halves",
                           "Sprites/Test/dot"};
    Random::Seed(3);
    for (int i = 0; i < 300; ++i) {
        const Vector3 at(Random::Range(-2.0f, 2.0f), Random::Range(-3.0f, 3.0f), 0);
        SpriteRenderer* shadow = Sprite("Sprites/Test/dot", at - Vector3(0, 0.3f, 0), 0, {0.6f, 0.3f});
        shadow->color = {0, 0, 0, 0.4f};
        SpriteRenderer* body = Sprite(kinds[i % 4], at, 10, {0.7f, 0.7f});
        body->gameObject()->SetLocalRotation(Random::Range(-30.0f, 30.0f));
        body->flipX = i % 3 == 0;
        body->flipY = i % 5 == 0;
        if (i % 7 == 0) body->color = {0.5f, 1, 0.5f, 1};
        if (i % 11 == 0) body->material = SpriteMaterial::HitFlash;
        if (i % 13 == 0) body->color.a = 0.5f; // seen through: hides nothing
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* go = world.CreateGameObject("number");
        go->SetLocalPosition({Random::Range(-2.0f, 2.0f), Random::Range(-3.0f, 3.0f), 0});
        go->AddComponent<TextMesh>()->text = std::to_string(i * 37);
    }
    frame->SetSkipHidden(false);
    Render();
    const platform::FrameRenderer::Stats all = frame->LastStats();
    std::vector<Uint32> everything(static_cast<const Uint32*>(surface->pixels),
                                   static_cast<const Uint32*>(surface->pixels) + 540 * 960);
    frame->SetSkipHidden(true);
    Render();
    const platform::FrameRenderer::Stats some = frame->LastStats();
    EXPECT_EQ(all.hidden, 0);
    EXPECT_GT(some.hidden, 100) << "a crowd six deep hides many";
    EXPECT_EQ(some.sprites + some.hidden, all.sprites);
    EXPECT_LE(some.drawCalls, 3);
    int differ = 0;
    for (size_t i = 0; i < everything.size(); ++i)
        differ += static_cast<const Uint32*>(surface->pixels)[i] != everything[i];
    EXPECT_EQ(differ, 0);
}
