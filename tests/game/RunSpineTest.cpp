// The run spine: the run's state and its endings, the road, the camera and the player walking on it.

#include "SaveTestSupport.h"

#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/breath/BreathController.h"
#include "game/breath/BreathFamily.h"
#include "game/camera/MainCam.h"
#include "game/effect/CharacterShadow.h"
#include "game/effect/CircleRender.h"
#include "game/life/CharacterLife.h"
#include "game/manager/BackgroundManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/SpriteManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/Player.h"
#include "game/scenario/SampleFight.h"
#include "game/scenario/Scenario.h"
#include "game/ui/breath/BreathContainer.h"
#include "game/ui/breath/BreathPanel.h"
#include "game/util/GameEngine.h"

#include <gtest/gtest.h>

using engine::Vector3;
using namespace game;

namespace {

// Loads the "game" scene and runs one frame before each test. The accessors below dereference the
// static instances without a check, so they are only usable once the load has succeeded; the fatal
// assertion in SetUp keeps a test body from running after a failed load.
struct GameSceneTest : ::testing::Test {
    Scenario scenario;
    void SetUp() override {
        ASSERT_TRUE(scenario.Load("game"));
        scenario.RunFrames(1);
    }
    Player& player() { return *Player::instance; }
    engine::GameObject& camera() { return *MainCam::instance->gameObject(); }
};

// The run state with the save owner and the run's currency, and nothing else of the battle.
struct RunEndTest : gametest::SaveFixture {
    // Both pointers stay null until the scene loader below has run, and the loader sets them anew
    // on each load it serves.
    GameManager* gm = nullptr;
    MoneyManager* money = nullptr;
    GameFileManager* save = nullptr;
    void SetUp() override {
        SaveFixture::SetUp();
        save = NewManager();
        save->currentGameFile.featherCount = 10;
        // The loader ignores the scene name and builds the same managers object for whatever is
        // loaded. Capturing the fixture lets a later load, such as the change to the title, point
        // gm and money at the new components instead of the ones from the previous scene.
        world->sceneLoader = [this](engine::World& w, const std::string&) {
            engine::GameObject* go = w.CreateGameObject("managers");
            gm = go->AddComponent<GameManager>();
            money = go->AddComponent<MoneyManager>();
            return true;
        };
        ASSERT_TRUE(world->LoadSceneNow("game"));
        Run(0.1);
        // Three feathers picked up in the run, on top of the 10 already in the save, make the 13
        // that a win is expected to bank.
        for (int i = 0; i < 3; ++i)
            money->GetFeather(1);
    }
    void Run(double seconds) { engine::HeadlessRunner(*world).RunSeconds(seconds); }
    int Bank() const { return save->currentGameFile.featherCount; }
};

} // namespace

// On the test's clock the first event is due at 2.5 s and the second at 3.5 s. The state is still
// Idle at 2.4 s and Win at 2.6 s. The last check comes at 4.1 s, after the second event, where
// banking twice would give 16 instead of 13.
TEST_F(RunEndTest, AWinComesTwoAndAHalfScaledSecondsLaterAndBanksOnce) {
    gm->GameWin();
    Run(1);
    gm->GameWin(); // a second death that empties the list schedules a second event
    Run(1.4);
    EXPECT_EQ(gm->thisGameState, GameManager::GameState::Idle);
    Run(0.2);
    EXPECT_EQ(gm->thisGameState, GameManager::GameState::Win);
    EXPECT_EQ(Bank(), 13);
    Run(1.5); // the second event finds the run over
    EXPECT_EQ(Bank(), 13);
}

// The delay counts scaled time, so five paused seconds use up none of it. The pause follows the
// win call at once, which leaves the full 2.5 s to wait after unpausing.
TEST_F(RunEndTest, APauseHoldsTheWinBack) {
    gm->GameWin();
    gm->GamePause();
    Run(5);
    EXPECT_EQ(gm->thisGameState, GameManager::GameState::Idle);
    gm->GameUnpause();
    Run(2.6);
    EXPECT_EQ(gm->thisGameState, GameManager::GameState::Win);
}

// Leaving for the title must neither raise roundIndex nor write the save. The restart is checked
// without running a frame, so the timer reset, the new round and the stored text all have to be
// done inside RestartGame itself.
TEST_F(RunEndTest, OnlyARestartCountsANewRound) {
    const int saves = save->saveCount;
    gm->BackToTitle();
    Run(1.6); // the change to the title is over
    EXPECT_EQ(world->SceneName(), "title");
    EXPECT_EQ(save->currentGameFile.roundIndex, 0);
    EXPECT_EQ(save->saveCount, saves);
    gm->gameTimer = 5;
    gm->RestartGame();
    EXPECT_EQ(gm->gameTimer, 0);
    EXPECT_EQ(save->currentGameFile.roundIndex, 1);
    EXPECT_NE(Stored().find(R"("roundIndex":1)"), std::string::npos);
}

// Only input longer than 1 is shortened: (1, 1) has length 1.414, so each part becomes 0.7071.
// (0.3, 0.4) has length 0.5 and passes unchanged, which lets a half-tilted stick walk slower.
TEST(PlayerRules, DirectionIsClampedToLengthOne) {
    const Vector3 diagonal = Player::Direction(1, 1);
    EXPECT_NEAR(diagonal.x, 0.70710677f, 1e-6f);
    EXPECT_NEAR(diagonal.Magnitude(), 1, 1e-6f);
    const Vector3 partial = Player::Direction(0.3f, 0.4f);
    EXPECT_FLOAT_EQ(partial.x, 0.3f);
    EXPECT_FLOAT_EQ(partial.y, 0.4f);
}

// Each axis is corrected on its own, and by a single step rather than by a snap to the bound. A
// position far outside therefore stays outside for a while: x = 3 becomes 2.94, still past 2.5.
TEST(PlayerRules, PositionFixPushesOneStepOnlyPastStrictBounds) {
    const float step = 0.06f, r = 2.5f;
    struct Case {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{2.5f, 0, 0}, {2.5f, 0, 0}},            // on the bound: left alone
        {{2.501f, 0, 0}, {2.501f - step, 0, 0}}, // just past: one step back
        {{-2.6f, 0, 0}, {-2.6f + step, 0, 0}},   // left side
        {{0, -7, 0}, {0, -7, 0}},                // exactly at the bottom of the view
        {{0, -7.01f, 0}, {0, -7.01f + step, 0}}, // below it
        {{0, 7.5f, 0}, {0, 7.5f - step, 0}},     // above the top
        {{3, 8, 0}, {3 - step, 8 - step, 0}},    // a corner: both pushes
    };
    for (const Case& c : cases) {
        const Vector3 p = Player::FixPosition(c.in, r, 0, step);
        EXPECT_NEAR(p.x, c.out.x, 1e-6f) << c.in.x << "," << c.in.y;
        EXPECT_NEAR(p.y, c.out.y, 1e-6f) << c.in.x << "," << c.in.y;
    }
}

// The size grows in proportion to both inputs: 2.4 times the road radius at a width of 1080, so
// 2.5 gives 6 and 3.5 gives 8.4, while half the width halves the result.
TEST(RoadRules, ZoomFollowsRoadWidthAndScreenWidth) {
    EXPECT_FLOAT_EQ(BackgroundManager::ViewSize(2.5f, 1080), 6);
    EXPECT_FLOAT_EQ(BackgroundManager::ViewSize(2.5f, 540), 3);
    EXPECT_NEAR(BackgroundManager::ViewSize(3.5f, 1080), 8.4f, 1e-5f);
}

TEST(RoadRules, TileWrapsOnlyWhenStrictlyMoreThanThirtyBehind) {
    EXPECT_FALSE(BackgroundManager::TileNeedsWrap(0, 30));
    EXPECT_TRUE(BackgroundManager::TileNeedsWrap(0, 30.01f));
}

// One factor, the length divided by the longer side, scales both sides. 200 x 100 is halved to 100
// x 50, and 64 x 64 is enlarged to 100 x 100, so small sprites grow as well.
TEST(VisualHelpers, FixImageKeepsProportionsWithTheLongerSideAtLength) {
    struct Case {
        engine::Vector2 sprite, size;
    } cases[] = {{{200, 100}, {100, 50}}, {{50, 100}, {50, 100}}, {{64, 64}, {100, 100}}};
    for (const Case& c : cases) {
        const engine::Vector2 s = GameEngine::FixedSize(c.sprite, 100);
        EXPECT_FLOAT_EQ(s.x, c.size.x);
        EXPECT_FLOAT_EQ(s.y, c.size.y);
    }
}

// Twenty points make nineteen segments, because the last point repeats the first to close the
// ring. Point 5 therefore lies at 5 * 360 / 19 = 94.7 degrees, which puts x at 2 * cos = -0.17;
// dividing by 20 would put it at exactly 90 degrees with x at 0.
TEST_F(GameSceneTest, ShowCircleClosesTheRing) {
    CircleRender* circle = CircleRender::NewCircleRender();
    ASSERT_NE(circle, nullptr);
    circle->ShowCircle(2);
    const auto& pts = circle->lineRenderer->points;
    // Fatal, because the checks below index up to point 19.
    ASSERT_EQ(pts.size(), 20u);
    EXPECT_NEAR(pts[0].x, 2, 1e-5f);
    EXPECT_NEAR(pts[5].x, -0.17f, 0.01f);
    EXPECT_NEAR(pts[5].y, 1.99f, 0.01f);
    EXPECT_NEAR(pts[19].x, 2, 1e-5f);
    EXPECT_NEAR(pts[19].y, 0, 1e-5f);
}

// Without any input the player is carried along at the same one unit per second as the camera, so
// he keeps his place on screen.
TEST_F(GameSceneTest, CameraAndPlayerRideTheRoadAtScrollSpeed) {
    const float camStart = camera().Position().y;
    const float playerStart = player().gameObject()->Position().y;
    scenario.RunSeconds(1);
    EXPECT_NEAR(camera().Position().y - camStart, 1, 0.05f);
    EXPECT_NEAR(player().gameObject()->Position().y - playerStart, 1, 0.05f);
    // The road zooms to its width over one second.
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize, 6, 1e-3f);
}

TEST_F(GameSceneTest, HeldInputMovesThePlayerAndTheRoadHoldsIt) {
    // The input state is shared beyond this test, so it is put back to its default at the end;
    // otherwise the held direction would carry over into whatever test runs next.
    engine::Input::State().horizontal = 1;
    scenario.RunSeconds(3);
    const float x = player().gameObject()->Position().x;
    EXPECT_GT(x, 2.4f);
    // The bound only pushes back once it has been passed, so the player may stand one 0.02 s step
    // beyond it: 2.5 + 3 * 0.02 = 2.56 at speed 3. Three seconds at that speed would cover 9
    // units, so it is the road that stops him.
    EXPECT_LT(x, 2.5f + player().moveSpeed * 0.02f + 1e-4f);
    engine::Input::State() = {};
}

// However full the breath row and however thick the crowd he walks into, the swordsman's head
// stays below the row's lowest cell: he is never drawn under the HUD.
TEST_F(GameSceneTest, WalkingUpIntoACrowdStopsBelowAFullBreathRow) {
    std::vector<std::pair<std::string, int32_t>> breaths;
    for (int i = 1; i <= 10; ++i)
        breaths.push_back({"water " + std::to_string(i), 3});
    UpgradeManager::instance->Preset(breaths);
    BreathController::instance->RefreshAllBreath();
    scenario.RunSeconds(1.1); // the zoom settles, the breaths take their cells
    const BreathPanel* row = BreathPanel::instance.Get();
    ASSERT_TRUE(row);
    ASSERT_GE(row->containerList.size(), 8u);
    float rowBottom = 0;
    for (const engine::Ref<BreathContainer>& cell : row->containerList) {
        const engine::ui::UiRect r = cell->gameObject()->GetComponent<engine::ui::RectTransform>()->Rect();
        rowBottom = std::max(rowBottom, r.y + r.height);
    }
    EXPECT_GT(rowBottom, Player::kTopHudPixels); // the fixed margin alone would let him under it

    CrowdOptions crowd;
    crowd.count = 100;
    crowd.centre = Vector3(0, 4, 0);
    crowd.halfSize = engine::Vector2(2.5f, 3);
    crowd.life = 100000;
    ASSERT_EQ(PlaceCrowd(crowd).size(), 100u);
    const engine::Camera& cam = *engine::Camera::Main();
    CharacterLife& life = *player().GetComponent<CharacterLife>();
    engine::Input::State().vertical = 1;
    float highest = -1e9f;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        life.lifeCurrent = life.lifeMax; // the crowd's blows must not end the walk
        scenario.RunFrames(1);
        const Vector3 head = player().gameObject()->Position() + Vector3(0, Player::kBodyHalfHeight, 0);
        highest = std::max(highest, cam.WorldToScreenPoint(head).y);
    }
    engine::Input::State() = {};
    EXPECT_LE(highest, engine::Camera::kPixelHeight - rowBottom);
}

// Held all the way down or up, the swordsman stops with his whole body on screen between the HUD's
// top rows and the life bar, at the first zoom and once the road has widened.
TEST_F(GameSceneTest, WalkingUpOrDownKeepsTheWholeBodyBetweenTheHudBars) {
    const engine::Camera& cam = *engine::Camera::Main();
    const float half = Player::kBodyHalfHeight;
    auto screenY = [&](float dy) {
        return cam.WorldToScreenPoint(player().gameObject()->Position() + Vector3(0, dy, 0)).y;
    };
    for (int widenings : {0, 2}) {
        for (int i = 0; i < widenings; ++i)
            BackgroundManager::instance->RoadWidening();
        scenario.RunSeconds(1.1); // the zoom settles
        engine::Input::State().vertical = -1;
        scenario.RunSeconds(5);
        EXPECT_GE(screenY(-half), Player::kBottomHudPixels - 2) << widenings;
        EXPECT_LT(screenY(-half), Player::kBottomHudPixels + 40) << widenings; // he does get down there
        engine::Input::State().vertical = 1;
        scenario.RunSeconds(5);
        EXPECT_LE(screenY(half), engine::Camera::kPixelHeight - Player::TopHudPixels() + 2) << widenings;
        EXPECT_GT(screenY(half), engine::Camera::kPixelHeight - Player::TopHudPixels() - 40) << widenings;
        engine::Input::State() = {};
    }
    // A far zoom keeps the old outer bound.
    EXPECT_FLOAT_EQ(Player::ReachAbove(40, Player::TopHudPixels()), Player::kMaxReach);
    EXPECT_FLOAT_EQ(Player::ReachAbove(40), Player::kMaxReach);
    EXPECT_FLOAT_EQ(Player::ReachBelow(40), Player::kMaxReach);
}

// Two calls take the radius from 2.5 to 3.5. The tiles are resized at once, to 6 * 3.5 = 21 wide
// and twice that high, whereas the zoom takes a second to arrive at 2.4 * 3.5 = 8.4.
TEST_F(GameSceneTest, WideningTwiceWidensTilesAndZoom) {
    BackgroundManager& bg = *BackgroundManager::instance;
    bg.RoadWidening();
    bg.RoadWidening();
    EXPECT_FLOAT_EQ(bg.roadWidthRadius, 3.5f);
    for (auto& t : bg.bgSpriteRenderers) {
        EXPECT_FLOAT_EQ(t->size.x, 21);
        EXPECT_FLOAT_EQ(t->size.y, 42);
    }
    scenario.RunSeconds(1.1);
    EXPECT_NEAR(engine::Camera::Main()->orthographicSize, 8.4f, 1e-4f);
}

TEST_F(GameSceneTest, InitDataTakesTheCharactersSpeedAndTheRunModifiers) {
    TempDataManager& tm = *TempDataManager::instance;
    // Set before InitData has run, since the fixture has only advanced one frame. The speed
    // modifier is a fraction added to one, so 3 becomes 3 * (1 + 0.1) = 3.3.
    tm.additionalMoveSpeed = 0.1f;
    tm.playerHeal = 2;
    scenario.RunSeconds(0.3);                      // InitData runs 0.2 s after the player starts
    EXPECT_FLOAT_EQ(player().moveSpeed, 3 * 1.1f); // "01 tan" walks at 3
    EXPECT_EQ(player().GetComponent<CharacterLife>()->lifeHeal, 2);
}

// No frame runs between placing the player and asking, so neither he nor the camera has moved and
// the equal case is exact.
TEST_F(GameSceneTest, InTopPartComparesWithTheCameraStrictly) {
    engine::GameObject* go = player().gameObject();
    go->SetPosition({0, camera().Position().y, 0});
    EXPECT_FALSE(player().InTopPart());
    go->SetPosition({0, camera().Position().y + 0.01f, 0});
    EXPECT_TRUE(player().InTopPart());
}

TEST_F(GameSceneTest, PlayerHasItsShadowBelowIt) {
    const CharacterShadow* shadow = player().gameObject()->GetComponentInChildren<CharacterShadow>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_NEAR(shadow->gameObject()->Position().y, player().gameObject()->Position().y - 0.25f, 0.05f);
}

TEST_F(GameSceneTest, TilesWrapAheadWhileThePlayerWalksOn) {
    auto& tiles = BackgroundManager::instance->bgSpriteRenderers;
    ASSERT_EQ(tiles.size(), 2u);
    // Forty seconds at one unit per second is longer than the wrap distance of 30, so a tile that
    // began level with the player would be about 40 behind if it never wrapped. The half unit
    // below is slack for a tile caught just past the limit.
    scenario.RunSeconds(40);
    // Both tiles stay within reach of the player: none is left more than 30 behind.
    const float py = player().gameObject()->Position().y;
    for (auto& t : tiles)
        EXPECT_GE(t->gameObject()->Position().y, py - 30.5f);
}

TEST_F(GameSceneTest, PauseStopsTheTimerAndTheScroll) {
    GameManager& gm = *GameManager::instance;
    gm.GamePause();
    // Compared for exact equality after the pause, since a paused frame must add nothing at all.
    // The same timer value is the base for the last check, so of the two seconds run only the
    // unpaused one may count.
    const float timer = gm.gameTimer, camY = camera().Position().y;
    scenario.RunSeconds(1);
    EXPECT_EQ(gm.gameTimer, timer);
    EXPECT_EQ(camera().Position().y, camY);
    gm.GameUnpause();
    scenario.RunSeconds(1);
    EXPECT_NEAR(gm.gameTimer - timer, 1, 0.05f);
}

// The end of the run stops the camera but not the player's own forward drift, so the two separate
// by about one unit in this second.
TEST_F(GameSceneTest, CameraStopsOnceTheRunHasEnded) {
    GameManager::instance->GameLose();
    const float camY = camera().Position().y, py = player().gameObject()->Position().y;
    scenario.RunSeconds(1);
    EXPECT_EQ(camera().Position().y, camY);
    EXPECT_GT(player().gameObject()->Position().y, py + 0.9f); // the player keeps drifting
}

TEST(VisualHelpers, FrameSpriteTableFallsBackToTheWaterFrame) {
    // Each family's frame comes from its table; a type without a family takes the water one.
    SpriteManager table;
    const struct {
        BreathType type;
        const char* sprite;
    } cases[] = {
        {BreathType::Water, "Sprites/UI/cellFrame water"},
        {BreathType::Lightning, "Sprites/UI/cellFrame lightning"},
        {BreathType::Beast, "Sprites/UI/cellFrame beast"},
        {BreathType::Blood, "Sprites/UI/cellFrame blood"},
        {static_cast<BreathType>(42), "Sprites/UI/cellFrame water"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.GetBreathTypeContainerImageSprite(c.type), c.sprite) << static_cast<int>(c.type);
    for (BreathType t : {BreathType::Fire, BreathType::Wind, BreathType::Flower})
        if (!FamilyOf(t)) {
            EXPECT_EQ(table.GetBreathTypeContainerImageSprite(t), "Sprites/UI/cellFrame water");
        }
}

TEST(VisualHelpers, FixImageSizesTheImagesRectangleFromItsSprite) {
    Scenario scenario(TEST_FIXTURE_DIR "/content");
    engine::GameObject* canvas = scenario.World().CreateGameObject("canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* go = scenario.World().CreateGameObject("icon", canvas);
    auto* rect = go->AddComponent<engine::ui::RectTransform>();
    auto* image = go->AddComponent<engine::ui::Image>();
    // The longer side sets the factor: 100 / 128 = 0.78125, and 64 * 0.78125 = 50 for the height.
    image->sprite = "Sprites/Test/wide"; // 128 x 64
    GameEngine::FixImage(image, 100);
    EXPECT_FLOAT_EQ(rect->Size().x, 100);
    EXPECT_FLOAT_EQ(rect->Size().y, 50);
    // Without a sprite there are no proportions to work from, so the width stays at 100 and does
    // not become the 200 asked for next.
    image->sprite.clear(); // no sprite: left as it is
    GameEngine::FixImage(image, 200);
    EXPECT_FLOAT_EQ(rect->Size().x, 100);
}
