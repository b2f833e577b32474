// The kept run at the title: offered in a panel that holds the title until it is answered, never
// touched by the demo, and set aside with a line when it cannot be continued.

#include "TitleTestSupport.h"

#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/replay/FrameDriver.h"
#include "engine/replay/ReplayFile.h"
#include "game/autoplay/AttractMode.h"
#include "game/save/KeptRun.h"
#include "game/save/Preferences.h"
#include "game/ui/SaveProblemPanel.h"
#include "game/ui/title/KeptRunPanel.h"

#include <filesystem>

using gametest::TitleFixture;

namespace {

std::string Digest() {
    return engine::ContentDigest(engine::ContentStore::FindRoot(nullptr).string());
}

// A run's recording of two seconds of frames, as a kept run holds it.
std::string KeptBytes(const std::string& digest, uint32_t version = engine::ReplayHeader::kFormatVersion) {
    engine::ReplayHeader h;
    h.contentDigest = digest;
    h.scene = "game";
    h.character = "01 tan";
    h.level = "01 level one";
    if (version >= 3) h.start = engine::RunStart{}; // the older formats started with the process
    engine::ReplayWriter w(h, version);
    engine::ReplayFrame f;
    f.frameTime = 1.0f / 60;
    for (int i = 0; i < 120; ++i)
        w.AddFrame(f);
    return w.Finish();
}

struct KeptRunTest : TitleFixture {
    game::AttractMode attract;
    std::optional<engine::FrameDriver> driver;
    std::optional<game::KeptRun> kept;

    void TearDown() override {
        kept.reset();
        TitleFixture::TearDown();
    }
    void Keep() {
        driver.emplace(World());
        game::KeptRun::Settings settings;
        settings.contentDigest = Digest();
        kept.emplace(*driver, &*prefs, settings);
        kept->Attach(World());
        kept->skip = [this] { return attract.Playing(); };
    }
    // Frames at 60 a second as the app runs them, the attract mode told of a person on the first
    // when asked.
    void Frames(double seconds, bool personActsFirst = false) {
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            attract.Frame(engine::Input::State(), personActsFirst && i == 0, 1.0f / 60);
            scenario->RunFrames(1);
            kept->AfterFrame(1.0f / 60);
            engine::ui::UiSystem::UpdateLayout(World());
            engine::Input::EndFrame();
        }
    }
    std::optional<std::string> KeptFile() { return prefs->GetString(game::KeptRun::kKey); }
};

} // namespace

TEST_F(KeptRunTest, TheDemoNeverTouchesAKeptRunAndTheOfferHoldsTheTitleUntilAnswered) {
    OpenTitle(R"({"featherCount":25})");
    const std::string bytes = KeptBytes(Digest());
    ASSERT_TRUE(prefs->SetString(game::KeptRun::kKey, bytes));
    Keep(); // after the title loaded: nothing is offered yet

    Frames(35);
    ASSERT_TRUE(attract.Playing());
    EXPECT_EQ(World().SceneName(), "game");
    Frames(10); // the demo's run is no run of the player's: it is not kept
    EXPECT_FALSE(kept->Recording());
    EXPECT_EQ(KeptFile(), bytes);

    Frames(3, /*personActsFirst=*/true);
    EXPECT_EQ(World().SceneName(), "title");
    EXPECT_EQ(KeptFile(), bytes);
    // The title offers the run, and no demo starts over the offer.
    game::KeptRunPanel* panel = game::KeptRunPanel::instance.Get();
    ASSERT_TRUE(panel);
    EXPECT_NE(panel->RunLine().find("0:02"), std::string::npos) << panel->RunLine();
    Frames(35);
    EXPECT_FALSE(attract.Playing());
    EXPECT_EQ(World().SceneName(), "title");

    // Letting it go leaves nothing to continue, the backup neither.
    Tap(panel->gameObject()->Find("card/abandonButton"));
    Frames(1);
    EXPECT_FALSE(KeptFile());
    EXPECT_FALSE(prefs->GetBackup(game::KeptRun::kKey));
    std::string notice;
    EXPECT_FALSE(game::KeptRun::Find(*prefs, Digest(), notice));
}

// Damage, other content, another format: the kept run is set aside beside the save with one line
// and nothing is offered; a damaged file whose backup (the keep before) reads continues from that.
TEST_F(KeptRunTest, AKeptRunThatCannotBeContinuedIsSetAsideWithALine) {
    const std::string good = KeptBytes(Digest());
    std::string flipped = good;
    flipped[flipped.size() - 10] ^= 0x40;
    std::string otherVersion = good;
    otherVersion[4] = 9;
    const struct {
        const char* what;
        std::string main;
        std::optional<std::string> backup;
        bool continues;
        const char* says;
    } cases[] = {
        {"a flipped byte", flipped, std::nullopt, false, "checksum"},
        {"cut short", good.substr(0, good.size() - 7), std::nullopt, false, "checksum"},
        {"not a recording", "{\"featherCount\":1}", std::nullopt, false, "not a replay"},
        {"other content", KeptBytes("0000000000000000"), std::nullopt, false, "other content"},
        {"another format", otherVersion, std::nullopt, false, "format version 9"},
        {"a recording of the older format", KeptBytes(Digest(), 2), std::nullopt, false, "not a run"},
        {"damaged with a good backup", flipped, good, true, "the one kept before"},
        {"damaged, its backup too", flipped, otherVersion, false, "its backup too"},
    };
    engine::SetLogQuiet(true);
    for (const auto& c : cases) {
        std::filesystem::remove_all(dir);
        prefs.emplace(dir);
        engine::PrefStore::SetCurrent(&*prefs);
        if (c.backup) {
            ASSERT_TRUE(prefs->SetString(game::KeptRun::kKey, *c.backup));
        }
        ASSERT_TRUE(prefs->SetString(game::KeptRun::kKey, c.main));
        std::string notice;
        const auto run = game::KeptRun::Find(*prefs, Digest(), notice);
        EXPECT_EQ(run.has_value(), c.continues) << c.what;
        EXPECT_NE(notice.find(c.says), std::string::npos) << c.what << ": " << notice;
        int aside = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir))
            aside += e.path().filename().string().starts_with("keptRun.damaged-");
        EXPECT_EQ(aside, c.backup && !c.continues ? 2 : 1) << c.what;
        // Set aside once: the next start finds nothing to refuse again (or the same backup).
        notice.clear();
        EXPECT_EQ(game::KeptRun::Find(*prefs, Digest(), notice).has_value(), c.continues) << c.what;
        EXPECT_EQ(notice, "") << c.what;
    }
    engine::SetLogQuiet(false);

    // The title still opens over a kept run that cannot be continued, and offers nothing.
    ASSERT_TRUE(prefs->SetString(game::KeptRun::kKey, flipped));
    OpenTitle();
    Keep();
    engine::SetLogQuiet(true);
    const int errors = engine::ErrorCount();
    ASSERT_TRUE(World().LoadSceneNow("title"));
    engine::SetLogQuiet(false);
    EXPECT_EQ(engine::ErrorCount(), errors + 1);
    EXPECT_FALSE(game::KeptRunPanel::instance.Get());
    Frames(1);
    EXPECT_TRUE(At("TitleCanvas/titlePanel/startButton"));
    // The player is told in the window as well, by the save's notice panel.
    ASSERT_TRUE(game::SaveProblemPanel::instance.Get());
    EXPECT_NE(game::SaveProblemPanel::instance->contentText->text.find("上一局的录像无法继续"),
              std::string::npos);
}

// A best run watched from the Records screen plays on a scratch copy of the save: it speaks the
// language the run was played in (an English player's caption and panels are English), while a
// run continued in the player's own store keeps the settings the player has now.
TEST_F(KeptRunTest, AWatchedRunTakesItsSettingsAndAContinuedOneKeepsThePlayers) {
    OpenTitle();
    Keep();
    engine::ReplayHeader header = engine::ReadReplay(KeptBytes(Digest())).header;
    header.preferencesText = R"({"language":"en"})";

    const std::filesystem::path scratchDir = dir / "watch";
    std::optional<engine::PrefStore> scratch(std::in_place, scratchDir);
    engine::PrefStore::SetCurrent(&*scratch);
    ASSERT_TRUE(kept->Start(World(), header));
    EXPECT_EQ(game::Preferences::Current().language, "en");
    EXPECT_EQ(scratch->GetString(game::Preferences::kPrefKey), header.preferencesText);

    engine::PrefStore::SetCurrent(&*prefs);
    scratch.reset();
    ASSERT_TRUE(prefs->SetString(game::Preferences::kPrefKey, R"({"language":"zh"})"));
    game::Preferences::Reload();
    ASSERT_TRUE(World().LoadSceneNow("title"));
    ASSERT_TRUE(kept->Start(World(), header));
    EXPECT_EQ(game::Preferences::Current().language, "zh");
    EXPECT_EQ(prefs->GetString(game::Preferences::kPrefKey), R"({"language":"zh"})");
}
