/*
 * Checks that the player's settings survive parsing, storing and restarting, and that they reach
 * the sound levels, the shown texts and the battle effects. The first test works on JSON text
 * alone; the fixture tests change the shared Preferences::Current(), write it with Save, then read
 * it back through Reload or SetSystemLanguage from a store in a scratch directory. The last test
 * strikes monsters in the real battle scene. Current() and the audio levels outlive a test, so
 * tests that change them put the defaults back.
 */
#include "SaveTestSupport.h"

#include "engine/Audio.h"
#include "engine/ContentStore.h"
#include "engine/render/SpriteRenderer.h"
#include "game/manager/DebugManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/save/Preferences.h"
#include "game/scenario/Scenario.h"
#include "game/ui/TextEffect.h"

#include <fstream>

using game::Preferences;

TEST(PreferencesRecord, StoredTextIsReadForgivinglyKeyByKey) {
    struct Case {
        const char* text;
        float sound, music;
        bool flash;
        const char* language;
        // Tells whether a row must leave a message in problems. Values out of range (7, -1) and an
        // unknown language ("fr") are corrected silently; a value of the wrong JSON type also
        // falls back to its default, but is reported.
        bool wrongType;
    };
    const Case cases[] = {
        {"{}", 1, 0.8f, true, "zh", false},
        {R"({"soundVolume":0.25,"musicVolume":0,"hitFlash":false,"language":"en"})", 0.25f, 0, false, "en",
         false},
        {R"({"soundVolume":7,"musicVolume":-1,"language":"fr"})", 1, 0, true, "zh", false}, // held in range
        {R"({"soundVolume":"loud","hitFlash":1,"language":3,"extra":true})", 1, 0.8f, true, "zh", true},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a message from one row cannot count for the next.
        std::string problems;
        auto p = Preferences::FromJsonText(c.text, problems);
        ASSERT_TRUE(p) << c.text;
        EXPECT_FLOAT_EQ(p->soundVolume, c.sound) << c.text;
        EXPECT_FLOAT_EQ(p->musicVolume, c.music) << c.text;
        EXPECT_EQ(p->hitFlash, c.flash) << c.text;
        EXPECT_EQ(p->language, c.language) << c.text;
        EXPECT_EQ(!problems.empty(), c.wrongType) << c.text << ": " << problems;
    }
    std::string problems;
    // Only text that is not a JSON object is refused outright: an array is valid JSON but has no
    // keys to read, and broken text cannot be read at all. A bad value under one key never costs
    // the others.
    EXPECT_FALSE(Preferences::FromJsonText("[1, 2]", problems));
    EXPECT_FALSE(Preferences::FromJsonText("{oops", problems));
    Preferences changed;
    changed.screenShake = false;
    changed.musicVolume = 0.5f;
    // Comparing the two texts covers each field that ToJsonText writes, without naming them here.
    auto back = Preferences::FromJsonText(changed.ToJsonText(), problems);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToJsonText(), changed.ToJsonText());
}

namespace {
struct PreferencesTest : gametest::ScratchSaveFixture {
    // SetSystemLanguage goes first because it reads the stored settings again and so replaces
    // Current(); reset the other way round, the defaults could be overwritten. The base teardown
    // comes last, so these calls still run on the fixture's store.
    void TearDown() override {
        Preferences::SetSystemLanguage("");
        Preferences::Current() = Preferences{};
        engine::Audio::SetEffectsLevel(1);
        engine::Audio::SetMusicLevel(1);
        ScratchSaveFixture::TearDown();
    }
};
} // namespace

TEST_F(PreferencesTest, SettingsSurviveARestartBesideAnUntouchedSaveRecord) {
    EXPECT_EQ(Preferences::Current().language, "zh"); // Chinese unless the player picks English
    Preferences::Current().soundVolume = 0.3f;
    Preferences::Current().musicVolume = 0.6f;
    Preferences::Current().damageNumbers = false;
    Preferences::Current().language = "en";
    Preferences::Save();
    // Storing settings must not create a save record as a side effect.
    EXPECT_FALSE(prefs->HasKey("gameFile"));

    // emplace destroys the old store object and builds a new one over the same directory, so the
    // values checked below can only come from what Save left on disk.
    prefs.emplace(dir); // the next start of the game
    engine::PrefStore::SetCurrent(&*prefs);
    Preferences::Reload();
    // Placed after Reload on purpose: the level is 0.3 again below because the first Current()
    // call after a Reload loads the settings and applies them to the audio.
    engine::Audio::SetEffectsLevel(1);
    const Preferences& p = Preferences::Current();
    EXPECT_FLOAT_EQ(p.soundVolume, 0.3f);
    EXPECT_FLOAT_EQ(p.musicVolume, 0.6f);
    EXPECT_FALSE(p.damageNumbers);
    EXPECT_EQ(Preferences::Text("水诀", "Water Breathing"), "Water Breathing");
    EXPECT_EQ(Preferences::Text("水诀", ""), "水诀");     // no twin: the Chinese text
    EXPECT_FLOAT_EQ(engine::Audio::EffectsLevel(), 0.3f); // applied as they load
    EXPECT_FLOAT_EQ(engine::Audio::MusicLevel(), 0.6f);
}

TEST_F(PreferencesTest, DamagedSettingsAreKeptAsideAndTheDefaultsServe) {
    engine::SetLogQuiet(true);
    // The text breaks off after the comma, so it cannot be parsed; even its readable 0.2 is not
    // used.
    prefs->SetString(Preferences::kPrefKey, "{\"soundVolume\": 0.2,");
    Preferences::Reload();
    EXPECT_FLOAT_EQ(Preferences::Current().soundVolume, 1);
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        keptAside |= entry.path().filename().string().find("preferences") != std::string::npos &&
                     entry.path().filename().string() != "preferences";
    EXPECT_TRUE(keptAside);
}

TEST_F(PreferencesTest, TheFirstStartSpeaksTheSystemsLanguageAndThePlayersChoiceWins) {
    // The first start under an English system: English, and stored, so it stays.
    Preferences::SetSystemLanguage("en");
    EXPECT_EQ(Preferences::Current().language, "en");
    ASSERT_TRUE(prefs->GetString(Preferences::kPrefKey));
    EXPECT_NE(prefs->GetString(Preferences::kPrefKey)->find("\"language\":\"en\""), std::string::npos);
    // The player switches to Chinese; a later start under the same system keeps their choice.
    Preferences::Current().language = "zh";
    // SetSystemLanguage reads the settings back from the store, which still says "en" at this
    // point. Without this Save the player's switch to Chinese would be lost.
    Preferences::Save();
    Preferences::SetSystemLanguage("en");
    EXPECT_EQ(Preferences::Current().language, "zh");
    // Settings stored before the language was kept (no such key) take the system's at the next start.
    prefs->SetString(Preferences::kPrefKey, R"({"soundVolume":0.4})");
    // Only the missing key is filled from the system: the stored 0.4 stays as it was.
    Preferences::SetSystemLanguage("en");
    EXPECT_EQ(Preferences::Current().language, "en");
    EXPECT_FLOAT_EQ(Preferences::Current().soundVolume, 0.4f);
    // Without a word from the system (headless runs, tests) the game speaks Chinese.
    prefs->SetString(Preferences::kPrefKey, "{}");
    Preferences::SetSystemLanguage("");
    EXPECT_EQ(Preferences::Current().language, "zh");
}

// The settings follow the save's rule: damaged settings are kept aside and the last good ones serve.
TEST_F(PreferencesTest, DamagedSettingsComeBackFromTheirBackup) {
    engine::SetLogQuiet(true);
    Preferences::Current().soundVolume = 0.4f;
    Preferences::Save();
    Preferences::Current().soundVolume = 0.5f;
    Preferences::Save(); // 0.4 is the backup now
    // Written straight to the file, past the store, so the backup with 0.4 is not replaced. The
    // 0.5 is lost with the damaged text.
    std::ofstream(dir / "preferences.txt", std::ios::trunc) << "{\"soundVolume\": 0.2,";
    Preferences::Reload();
    EXPECT_FLOAT_EQ(Preferences::Current().soundVolume, 0.4f);
    Preferences::Current().soundVolume = 0.6f;
    // A save normally turns the previous text into the backup. Here that text is damaged, so the
    // backup stays at 0.4 while 0.6 becomes the current value.
    Preferences::Save(); // the damaged text never becomes the backup
    std::string problems;
    auto backup = Preferences::FromJsonText(prefs->GetBackup(Preferences::kPrefKey).value_or(""), problems);
    ASSERT_TRUE(backup);
    EXPECT_FLOAT_EQ(backup->soundVolume, 0.4f);
}

TEST(PreferencesInBattle, HitFlashAndDamageNumbersFollowTheirSwitches) {
    game::Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    game::DebugManager::instance->noNormalAttack = true;
    scenario.RunSeconds(0.3);
    game::MonsterManager* mm = game::MonsterManager::instance.Get();
    // Spawns a monster, hits it once and returns two facts: whether its material is still the
    // normal one (true means no flash) and how many damage numbers the hit added.
    auto strike = [&] {
        engine::GameObject* go = scenario.World().Instantiate(
            scenario.Content().LoadTemplate("Prefab/Monster/m1 lesser demon"), mm->gameObject());
        go->SetPosition({3, 3, 0});
        game::Monster* m = go->GetComponent<game::Monster>();
        mm->Track(m);
        scenario.RunFrames(1);
        auto shown = [] {
            // There may be no TextEffect at all, which counts as zero. Taking the difference
            // around the hit keeps numbers left from an earlier strike out of the result.
            const game::TextEffect* numbers = game::TextEffect::Current();
            return numbers ? static_cast<int>(numbers->Count()) : 0;
        };
        const int before = shown();
        m->Hitted(1);
        return std::make_pair(m->monsterSpriteRenderer->material == engine::SpriteMaterial::Normal,
                              shown() - before);
    };
    EXPECT_EQ(strike(), std::make_pair(false, 1)); // flashes, shows its number
    Preferences::Current().hitFlash = false;
    Preferences::Current().damageNumbers = false;
    EXPECT_EQ(strike(), std::make_pair(true, 0));
    // This test has no fixture to restore the shared settings, so it does so itself.
    Preferences::Current() = Preferences{};
}
