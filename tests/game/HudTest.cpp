// The battle HUD in the shipped game scene: the bars and their texts, the breath row with its
// cooldown masks and levels, the marker over the player, the hit flash and the event banner, and
// the breath cell's library mode.

#include "BattleSceneFixture.h"

#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/breath/BreathBase.h"
#include "game/manager/GameManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/player/ExperiencePoint.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevelController.h"
#include "game/save/GameFileManager.h"
#include "game/ui/CharacterExperienceSliderPanel.h"
#include "game/ui/CharacterLifeSliderPanel.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/LevelProgressPanel.h"
#include "game/ui/MoneyPanel.h"
#include "game/ui/PlayerPosRemindContainer.h"
#include "game/ui/breath/BreathPanel.h"
#include "game/ui/effect/EventTextEffectContainer.h"
#include "game/ui/effect/PlayerHittedEffectPanel.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Vector3;
using namespace game;

namespace {

struct Hud : gametest::BattleScene {
    // Collects the living components of type T with a dynamic_cast over the world's whole list, so
    // subclasses count too. The pointers are raw and only good for the moment: take an engine::Ref
    // before running frames in which one may be destroyed.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> out;
        for (engine::Component* c : scenario.World().Components())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Gives the first living breath whose breathName equals the key, or null when there is none,
    // so check the result before using it.
    BreathBase* Breath(const std::string& key) {
        for (BreathBase* b : All<BreathBase>())
            if (b->breathName == key) return b;
        return nullptr;
    }
};

} // namespace

TEST_F(Hud, BarsShowTheLevelTheLifeAndTheWaves) {
    CharacterExperienceSliderPanel& exp = *CharacterExperienceSliderPanel::instance;
    PlayerLevelController& levels = *PlayerLevelController::instance;
    EXPECT_EQ(exp.experienceText->text, "LV:0");
    // At level 0 the target is 25, so 28 points go in: 25 pay for the level and 3 stay on the bar.
    // Exactly 25 would only fill the bar and leave the text at LV:0.
    levels.CollectExperience(levels.experienceTarget + 3);
    EXPECT_EQ(exp.experienceText->text, "LV:1");
    // The target is read again after the level-up, so the bar's maximum has to be level 1's 28,
    // not the 25 just paid.
    EXPECT_FLOAT_EQ(exp.slider->maxValue, static_cast<float>(levels.experienceTarget));
    EXPECT_FLOAT_EQ(exp.slider->value, 3);

    const CharacterLifeSliderPanel& life = *CharacterLifeSliderPanel::instance;
    // The expected text takes 5 from lifeMax, which holds only while the player starts at full
    // life and the hit lands in full.
    PlayerLife().Hitted(5);
    EXPECT_EQ(life.lifeText->text,
              std::to_string(PlayerLife().lifeMax - 5) + "/" + std::to_string(PlayerLife().lifeMax));

    SetWaveMax(40);
    // From index 9 a single spawn call must bring the bar to 10. Its maximum is the 40 waves times
    // waveLengthMultiplier, so the multiplier has to reach the slider as well.
    mm->waveIndex = 9;
    mm->SpawnMonster();
    const engine::ui::Slider& progress = *LevelProgressPanel::instance->progressSlider;
    EXPECT_FLOAT_EQ(progress.value, 10);
    EXPECT_FLOAT_EQ(progress.maxValue, mm->waveLengthMultiplier * 40);
}

TEST_F(Hud, TheMarkerRidesAboveThePlayerAndBobsWithTheRunTimer) {
    // The three samples fit 8 * cos(10 * t): the top at 0, the middle a quarter turn later and the
    // bottom at half a turn. A full bob then takes 0.2 pi, about 0.63 s.
    EXPECT_FLOAT_EQ(PlayerPosRemindContainer::BobOffset(0), 8);
    EXPECT_NEAR(PlayerPosRemindContainer::BobOffset(0.05f * 3.14159265f), 0, 1e-4f);
    EXPECT_NEAR(PlayerPosRemindContainer::BobOffset(0.1f * 3.14159265f), -8, 1e-4f);

    scenario.RunSeconds(0.5);
    const PlayerPosRemindContainer& marker = *All<PlayerPosRemindContainer>().at(0);
    const float t = GameManager::instance->gameTimer;
    EXPECT_NEAR(marker.arrowImage->gameObject()->LocalPosition().y, PlayerPosRemindContainer::BobOffset(t),
                0.5f);
    const Vector3 s = engine::Camera::Main()->WorldToScreenPoint(Player::instance->gameObject()->Position() +
                                                                 Vector3(0, 0.5f, 0));
    // Screen points count y upward and UI rects count it downward, hence the flip by kPixelHeight
    // below. The marker's bottom centre is what is compared, since it stands on the point half a
    // unit above the player.
    const engine::ui::UiRect r = marker.GetComponent<engine::ui::RectTransform>()->Rect();
    EXPECT_NEAR(r.x + r.width / 2, s.x, 4); // the road moves on between the step and this read
    EXPECT_NEAR(r.y + r.height, engine::Camera::kPixelHeight - s.y, 24);
}

TEST_F(Hud, AHitFlashesRedInRealTimeAndFadesInGameTime) {
    PlayerLife().Hitted(1);
    std::vector<PlayerHittedEffectPanel*> flashes = All<PlayerHittedEffectPanel>();
    ASSERT_EQ(flashes.size(), 1u);
    // The Ref tests false once the panel is destroyed, which the last check needs; the raw pointer
    // in the vector could not tell.
    engine::Ref<PlayerHittedEffectPanel> flash(flashes[0]);
    GameManager::instance->GamePause();
    scenario.RunSeconds(0.2); // in and held on real time, even paused
    const engine::Color c = flash->effectImage->color;
    EXPECT_EQ(c, PlayerHittedEffectPanel::kFlashColor);
    scenario.RunSeconds(1); // the fade out waits for game time
    ASSERT_TRUE(flash);
    EXPECT_NEAR(flash->effectImage->color.a, PlayerHittedEffectPanel::kFlashColor.a, 1e-4f);
    // The fade's clock starts moving here. After 0.2 s the flash is invisible but its object must
    // still exist; the later 0.35 s makes 0.55 s in all.
    GameManager::instance->GameUnpause();
    scenario.RunSeconds(0.2);
    ASSERT_TRUE(flash);
    EXPECT_NEAR(flash->effectImage->color.a, 0, 1e-3f);
    scenario.RunSeconds(0.35); // gone half a second after its fade began
    EXPECT_FALSE(flash);
}

TEST_F(Hud, TwoQuickHitsMakeTwoFlashesThatEachGo) {
    // The flag is cleared before each hit so that invincibility cannot swallow it; otherwise the
    // second hit might make no flash and the count of two would fail.
    PlayerLife().invincible = false;
    PlayerLife().Hitted(1);
    PlayerLife().invincible = false;
    PlayerLife().Hitted(1);
    EXPECT_EQ(All<PlayerHittedEffectPanel>().size(), 2u);
    // This has to cover the flash coming in and holding as well as the half second counted from
    // the start of its fade.
    scenario.RunSeconds(0.7);
    EXPECT_EQ(All<PlayerHittedEffectPanel>().size(), 0u);
}

TEST_F(Hud, TheBannerClosesAfterThreeSecondsOfGameTime) {
    EventTextEffectContainer* banner = EventTextEffectContainer::NewEventTextEffectContainer();
    ASSERT_NE(banner, nullptr);
    banner->ShowText("墨纹开启");
    engine::Ref<EventTextEffectContainer> ref(banner);
    EXPECT_EQ(banner->gameObject()->Parent(), GameCanvas::instance->gameObject());
    scenario.RunSeconds(1);
    // Five real seconds pass under the pause and must not count. The banner has then had 1 s of
    // game time, 2.9 s after the next 1.9 s, and 3.1 s after the last 0.2 s, which puts the
    // three-second limit between the two checks.
    GameManager::instance->GamePause();
    scenario.RunSeconds(5);
    GameManager::instance->GameUnpause();
    scenario.RunSeconds(1.9);
    ASSERT_TRUE(ref);
    EXPECT_FALSE(ref->IsClosing());
    scenario.RunSeconds(0.2);
    ASSERT_TRUE(ref);
    // Closing and being gone are separate states: the banner is still alive here while it closes,
    // and must be destroyed within the next 0.3 s.
    EXPECT_TRUE(ref->IsClosing());
    scenario.RunSeconds(0.3);
    EXPECT_FALSE(ref);
}

TEST_F(Hud, ABreathGetsOneCellWhoseMaskIsFullRightAfterItFires) {
    UpgradeManager::instance->AddUpgrade("water 1");
    BreathBase* breath = Breath("water 1");
    ASSERT_NE(breath, nullptr);
    ASSERT_GE(breath->level, 1);
    BreathContainer* cell = breath->breathContainer.Get();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(BreathPanel::instance->containerList.size(), 1u);
    EXPECT_EQ(cell->levelText->text, std::to_string(breath->level));
    EXPECT_EQ(cell->iconImage->sprite, breath->upgradeDataSO->upgradeIcon);
    UpgradeManager::instance->AddUpgrade("water 1"); // a second level: the same cell, new number
    EXPECT_EQ(BreathPanel::instance->containerList.size(), 1u);
    EXPECT_EQ(cell->levelText->text, std::to_string(breath->level));

    Spawn("m1 lesser demon", Player::instance->gameObject()->Position() + Vector3(0.5f, 0.5f, 0));
    // The timer climbs while the breath recharges and drops when it fires, so a reading lower than
    // the one before the frame marks the shot. The head start shortens the wait, and the monster
    // placed beside the player gives the breath a target.
    breath->timer = 0.999f;
    bool fired = false;
    for (int i = 0; i < 200 && !fired; ++i) {
        const float before = breath->timer;
        scenario.RunFrames(1);
        fired = breath->timer < before;
    }
    ASSERT_TRUE(fired);
    scenario.World().Tick(engine::Time::FixedDeltaTime()); // one step for the cell to follow
    EXPECT_GT(cell->maskSlider->value, 0.9f);
    // It shrinks as the breath recharges and is all but gone when the breath is about to fire.
    float last = cell->maskSlider->value;
    // The break comes before last is updated, so last keeps the mask from the step before the next
    // shot, not the refilled one. The 2000 steps only bound the wait, and 1e-5 allows for float
    // rounding.
    for (int i = 0; i < 2000; ++i) {
        const float before = breath->timer;
        scenario.World().Tick(engine::Time::FixedDeltaTime());
        if (breath->timer < before) break;
        EXPECT_LE(cell->maskSlider->value, last + 1e-5f);
        last = cell->maskSlider->value;
    }
    EXPECT_LT(last, 0.05f);
}

TEST_F(Hud, LibraryCellsShowUnlockedBreathsAndHideTheOthers) {
    const engine::GameObject* original = scenario.Content().LoadTemplate("Prefab/UI/breathLibraryContainer");
    ASSERT_NE(original, nullptr);
    // Builds a cell from the library template under the canvas and gives it its breath at once. No
    // frame runs before the checks, so SetUpgradeDataSO must leave the texts and colours ready.
    auto cell = [&](const char* key) {
        BreathContainer* c = scenario.World()
                                 .Instantiate(original, GameCanvas::instance->gameObject())
                                 ->GetComponent<BreathContainer>();
        c->SetUpgradeDataSO(scenario.Content().Load<UpgradeDataSO>(std::string("UpgradeDataSOs/") + key));
        return c;
    };
    // The list must be written before the cells are made, because they are checked without a
    // further frame. Only "water 1" is in it, so "water 2" stands for a locked breath.
    GameFileManager::Live()->currentGameFile.unlockedBreathList = {"water 1"};
    const BreathContainer* known = cell("water 1");
    EXPECT_TRUE(known->unlocked);
    EXPECT_EQ(known->contentText->text, known->upgradeDataSO->GetDesc());
    EXPECT_EQ(known->iconImage->color.r, 1);
    const BreathContainer* hidden = cell("water 2");
    EXPECT_FALSE(hidden->unlocked);
    EXPECT_EQ(hidden->contentText->text, "?????");
    const engine::Color icon = hidden->iconImage->color, frame = hidden->containerImage->color;
    // A sum of zero means all three channels are black, so the icon's own colours do not show; the
    // frame is only dimmed, to 0.2.
    EXPECT_EQ(icon.r + icon.g + icon.b, 0);
    EXPECT_FLOAT_EQ(frame.r, 0.2f);
}

// The battle HUD has the feather display: a run that catches three feathers shows 1, 2, 3 as they
// come, each the moment it is caught.
TEST_F(Hud, TheFeatherDisplayCountsTheRunsFeathersAsTheyCome) {
    ASSERT_TRUE(MoneyPanel::instance);
    const engine::ui::Text* count = MoneyPanel::instance->countText.Get();
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, "0");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        ExperiencePoint* feather = ExperiencePoint::NewExperiencePoint(
            Player::instance->gameObject()->Position() + Vector3(0, 1, 0));
        ASSERT_TRUE(feather);
        // The type is set after creation but before any frame runs, so the point is already a
        // feather when the player catches it.
        feather->thisPointType = ExperiencePoint::PointType::Feather;
        engine::Ref<ExperiencePoint> caught = feather;
        // The Ref turning false is the sign of the catch. The limit of 600 frames, ten seconds,
        // makes a feather that never arrives fail the test and not hang it.
        for (int frame = 0; frame < 600 && caught; ++frame)
            scenario.RunFrames(1);
        ASSERT_FALSE(caught) << "feather " << i + 1 << " was not caught";
        // Read with no further frame after the catch, so a display that updates a frame late would
        // record the old number and break the sequence.
        shown.push_back(count->text);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"1", "2", "3"}));
    // It reads at phone size, beside the pause button, not under it.
    EXPECT_GE(count->fontSize, 40);
    const auto* rect = MoneyPanel::instance->gameObject()->GetComponent<engine::ui::RectTransform>();
    const auto* pause =
        GameCanvas::instance->gameObject()->Find("pauseButton")->GetComponent<engine::ui::RectTransform>();
    // UI y grows downward, so this asks that the display's top edge is no higher than the button's
    // bottom edge; the two then cannot overlap whatever their x positions.
    EXPECT_GE(rect->Rect().y, pause->Rect().y + pause->Rect().height);
}
