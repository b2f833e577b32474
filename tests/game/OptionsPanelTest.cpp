#include "AudioTestSupport.h"
#include "TitleTestSupport.h"
#include "UiPress.h"

#include "engine/Audio.h"
#include "engine/ui/FocusScope.h"
#include "game/manager/BgmManager.h"
#include "game/save/Preferences.h"
#include "game/ui/title/OptionsPanel.h"
#include "game/ui/title/characterChoose/CharacterChooseContainer.h"
#include "game/ui/title/characterChoose/CharacterChoosePanel.h"

#include <algorithm>

using engine::Key;
using game::OptionsPanel;
using game::Preferences;

namespace {

struct OptionsPanelTest : gametest::TitleFixture {
    gametest::RecordingAudioScope sound;
    OptionsPanel* panel = nullptr;

    void TearDown() override {
        Preferences::Current() = Preferences{};
        TitleFixture::TearDown();
    }
    // The title with the options panel open on it, its pop-in over.
    void Open(const std::optional<std::string>& saveText = std::nullopt) {
        Preferences::Reload();
        OpenTitle(saveText);
        panel = OptionsPanel::NewOptionsPanel();
        ASSERT_TRUE(panel);
        Run(0.3);
    }
    engine::GameObject* Card(const std::string& path) { return panel->gameObject()->Find("card/" + path); }
    std::string TextOf(const std::string& path) {
        engine::GameObject* go = Card(path);
        auto* t = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    void Press(Key key) { gametest::PressKey(scenario->Runner(), key); }
};

} // namespace

TEST_F(OptionsPanelTest, SwitchesShowTheSaveWithoutFiringTheirHandlers) {
    Open(R"({"bgm": false})");
    const int saves = game::GameFileManager::instance->saveCount;
    EXPECT_TRUE(panel->audioToggle->isOn);
    EXPECT_FALSE(panel->bgmToggle->isOn);
    EXPECT_EQ(TextOf("bgmRow/toggle/state"), "关");
    EXPECT_EQ(TextOf("audioRow/toggle/state"), "开");
    EXPECT_EQ(game::GameFileManager::instance->saveCount, saves); // nothing was written back
    EXPECT_EQ(TextOf("musicVolumeRow/value"), "80%");
}

// The music switch calls both handlers; whichever runs first, the music follows the switch.
TEST_F(OptionsPanelTest, TheMusicSwitchWorksInEitherBindingOrder) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "BgmToggleChange bound first" : "ChangeToggle bound first");
        Open();
        Run(2); // the title music has faded in
        ASSERT_EQ(engine::Audio::MusicVolume(), 1);
        auto& calls = panel->bgmToggle->onValueChanged.calls;
        if (reversed) std::reverse(calls.begin(), calls.end());
        Tap(Card("bgmRow/toggle"));
        EXPECT_FALSE(Save().bgm);
        EXPECT_EQ(TextOf("bgmRow/toggle/state"), "关");
        Run(1.1);
        EXPECT_EQ(engine::Audio::MusicVolume(), 0);
        EXPECT_TRUE(engine::Audio::MusicPlaying()); // faded out, still running
        const size_t starts = sound.audio.music.size();
        Tap(Card("bgmRow/toggle"));
        EXPECT_TRUE(Save().bgm);
        Run(1.1);
        EXPECT_EQ(engine::Audio::MusicVolume(), 1);
        EXPECT_EQ(sound.audio.music.size(), starts); // faded back in, not restarted
        EXPECT_NE(Stored().find(R"("bgm":true)"), std::string::npos);
        scenario.reset();
    }
}

TEST_F(OptionsPanelTest, VolumesAndExtraSwitchesChangeWhatTheySayAndSurviveARestart) {
    Open();
    Tap(Card("musicVolumeRow/up"));
    Tap(Card("soundVolumeRow/down"));
    Tap(Card("soundVolumeRow/down"));
    Tap(Card("screenShakeRow/toggle"));
    Tap(Card("languageRow/languageButton"));
    EXPECT_EQ(TextOf("musicVolumeRow/value"), "90%");
    EXPECT_EQ(TextOf("soundVolumeRow/value"), "80%");
    EXPECT_FLOAT_EQ(engine::Audio::MusicLevel(), 0.9f); // heard at once
    EXPECT_EQ(TextOf("screenShakeRow/toggle/state"), "Off");
    EXPECT_EQ(TextOf("title"), "Settings");
    EXPECT_EQ(TextOf("languageRow/languageButton/text"), "English");
    auto* start = At("TitleCanvas/titlePanel/startButton/text")->GetComponent<engine::ui::Text>();
    EXPECT_EQ(start->text, "Start"); // the title behind the panel follows too
    const auto& chosen = *game::CharacterChoosePanel::instance->currentChoosedContainer->characterDataSO;
    EXPECT_EQ(game::CharacterChoosePanel::instance->characterDescText->text,
              chosen.characterName + "\n" + chosen.characterDesc); // and what the choosers wrote
    EXPECT_EQ(Stored().find("screenShake"), std::string::npos);    // not in the save record

    scenario.reset(); // the next start of the game
    Open();
    EXPECT_FLOAT_EQ(panel->musicVolumeSlider->value, 0.9f);
    EXPECT_FLOAT_EQ(panel->soundVolumeSlider->value, 0.8f);
    EXPECT_FALSE(panel->screenShakeToggle->isOn);
    EXPECT_EQ(TextOf("hitFlashRow/toggle/state"), "On");
    EXPECT_EQ(TextOf("languageRow/label"), "Language");
    Tap(Card("languageRow/languageButton"));
    EXPECT_EQ(TextOf("languageRow/label"), "语言"); // and back to the Chinese of the template
}

TEST_F(OptionsPanelTest, KeysAndAControllerReachTheSwitchesAndTheVolumeButtons) {
    Open();
    Press(Key::Down); // the first press shows the focus on the sound switch
    auto* scope = panel->GetComponent<engine::ui::FocusScope>();
    ASSERT_TRUE(scope);
    EXPECT_EQ(scope->Focused(), Card("audioRow/toggle"));
    Press(Key::Return);
    EXPECT_FALSE(Save().audio);
    Press(Key::PadDown);
    Press(Key::PadDown); // past the music switch to the effects volume's "+" below it
    EXPECT_EQ(scope->Focused(), Card("soundVolumeRow/up"));
    Press(Key::PadLeft); // the bar between takes drags, not focus
    EXPECT_EQ(scope->Focused(), Card("soundVolumeRow/down"));
    Press(Key::PadA);
    EXPECT_EQ(TextOf("soundVolumeRow/value"), "90%");
    Press(Key::Escape); // back: the panel shrinks away
    Run(0.4);
    EXPECT_FALSE(OptionsPanel::instance);
}

TEST(OptionsVolume, StepsLandOnWholeTenthsInsideTheRange) {
    EXPECT_FLOAT_EQ(OptionsPanel::StepVolume(0.8f, 1), 0.9f);
    EXPECT_FLOAT_EQ(OptionsPanel::StepVolume(0.83f, -1), 0.7f);
    EXPECT_FLOAT_EQ(OptionsPanel::StepVolume(1, 1), 1);
    EXPECT_FLOAT_EQ(OptionsPanel::StepVolume(0.04f, -1), 0);
}
