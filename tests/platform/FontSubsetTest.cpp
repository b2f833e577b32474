// The page draws with the font cut down to the game's characters (tools/web/font_subset.py). Every
// text the game can show must find its glyphs there: each string of the content, every record's
// shown name and description, and what the title's panels and a fight's panels really show, in
// both languages. A character this misses would draw as an empty box on the page only.

#include "engine/ContentStore.h"
#include "engine/LaunchOptions.h"
#include "engine/World.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/life/CharacterLife.h"
#include "game/player/Player.h"
#include "game/save/Preferences.h"
#include "game/scenario/SampleFight.h"
#include "game/scenario/Scenario.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/title/TitleCanvas.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

using namespace game;
namespace fs = std::filesystem;

namespace {

// Each character shown, with one text that shows it.
struct Shown {
    std::map<char32_t, std::string> chars;

    // Decodes the UTF-8 by hand, after the rich text tags are stripped so that their letters do
    // not count as shown.
    void Add(const std::string& text) {
        const std::string shown = engine::ui::RichText::Strip(text);
        for (size_t i = 0; i < shown.size();) {
            auto c = static_cast<unsigned char>(shown[i]);
            // The lead byte gives the sequence's length, and the mask keeps its payload bits. For
            // E4 BC A4 the length is 3 and E4 & 0x0F is 4; the next two bytes add six bits each,
            // giving 0x13C and then 0x4F24.
            int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            char32_t code = length == 1 ? c : c & (0x7F >> length);
            // The bound on i + k keeps a sequence cut off at the end of the string from being read
            // past it.
            for (int k = 1; k < length && i + k < shown.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(shown[i + k]) & 0x3F);
            i += length;
            // Control characters such as a newline need no glyph. emplace keeps the first text
            // seen for a character, and that is the one a failure quotes.
            if (code >= 0x20) chars.emplace(code, shown);
        }
    }
    // Walks objects and arrays to any depth. Iterating an object yields its values, so its keys
    // are not collected; numbers, booleans and nulls are passed over.
    void AddJson(const nlohmann::json& node) {
        if (node.is_string()) {
            Add(node.get<std::string>());
        } else if (node.is_structured()) {
            for (const auto& value : node)
                AddJson(value);
        }
    }
    // What the world's texts say now: the interface's and the world's own (damage numbers).
    void AddWorld(engine::World& world) {
        // Inactive objects are skipped, so a panel's texts count only while it is open. Callers
        // must open it and let the scenario run before calling this.
        for (engine::Component* c : world.Components()) {
            if (!c->IsAlive() || !c->gameObject()->ActiveInHierarchy()) continue;
            if (auto* t = dynamic_cast<engine::ui::Text*>(c)) Add(t->text);
            if (auto* t = dynamic_cast<engine::TextMesh*>(c)) Add(t->text);
        }
    }
};

void AddRecords(engine::ContentStore& store, Shown& shown) {
    for (const auto& r : store.LoadAll<CharacterDataSO>("CharacterDataSOs"))
        shown.Add(r->GetDesc());
    for (const auto& r : store.LoadAll<LevelDataSO>("LevelDataSOs"))
        shown.Add(r->GetDesc());
    // Joining name and description is harmless, since only the single characters matter.
    for (const auto& r : store.LoadAll<UpgradeDataSO>("UpgradeDataSOs"))
        shown.Add(r->ShownName() + r->ShownDesc());
    for (const auto& r : store.LoadAll<RelicDataSO>("RelicDataSOs"))
        shown.Add(r->ShownDesc());
    for (const auto& r : store.LoadAll<BreathTypeDataSO>("BreathTypeDataSOs"))
        shown.Add(r->ShownName());
    for (const auto& r : store.LoadAll<BreathOverallUpgradeDataSO>("BreathOverallUpgradeDataSOs"))
        shown.Add(r->ShownDesc());
}

// A failed ASSERT here leaves only this helper, not the test that called it, though the test still
// fails.
void AddTitle(Shown& shown) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("title"));
    scenario.RunSeconds(1);
    shown.AddWorld(scenario.World());
    AddRecords(scenario.Content(), shown);
    TitleCanvas* title = TitleCanvas::instance.Get();
    ASSERT_TRUE(title);
    // Each panel is opened, given a second, read, and closed again before the next one opens.
    for (auto open : {&TitleCanvas::UpgradeButtonClick, &TitleCanvas::TrainingButtonClick,
                      &TitleCanvas::LibraryButtonClick, &TitleCanvas::OptionsButtonClick}) {
        (title->*open)();
        scenario.RunSeconds(1);
        shown.AddWorld(scenario.World());
        title->BackToTitlePanel();
        scenario.RunSeconds(0.5);
    }
}

void AddFight(Shown& shown) {
    // The three offers, the fight's own texts and numbers, the pause panel and the end panel.
    for (const char* sample : {"upgrades", "relics", "overall"}) {
        Scenario scenario;
        ASSERT_TRUE(scenario.Load("game"));
        StartSample(sample);
        // Twenty reads a quarter second apart cover five seconds, because a short-lived text such
        // as a damage number could come and go between two distant reads.
        for (int i = 0; i < 20; ++i) {
            scenario.RunSeconds(0.25);
            shown.AddWorld(scenario.World());
        }
    }
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunSeconds(0.6);
    ASSERT_TRUE(GameCanvas::instance);
    GameCanvas::instance->PauseButtonClick();
    scenario.RunSeconds(0.5);
    shown.AddWorld(scenario.World());
    GameCanvas::instance->PauseButtonClick();
    scenario.RunSeconds(0.5);
    // A hit this large is meant to end the fight, and the two seconds after it give the end panel
    // time to show.
    Player::instance->GetComponent<CharacterLife>()->Hitted(1000000);
    scenario.RunSeconds(2);
    shown.AddWorld(scenario.World());
}

} // namespace

TEST(FontSubset, EveryTextTheGameShowsHasItsGlyphs) {
    ASSERT_TRUE(fs::exists(GAME_FONT_SUBSET)) << GAME_FONT_SUBSET << " was not made";
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(GAME_FONT_SUBSET, 24);
    ASSERT_TRUE(font) << TTF_GetError();

    Shown shown;
    for (const auto& entry : fs::recursive_directory_iterator(std::string(GAME_SOURCE_DIR) + "/content")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        // With exceptions turned off, a malformed file comes back as a discarded value, so the
        // assertion below can name it.
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << entry.path();
        shown.AddJson(j);
    }
    for (const char* language : {"zh", "en"}) {
        // Set before the scenarios load, so that both helpers build and read their texts in this
        // language.
        Preferences::Current().language = language;
        AddTitle(shown);
        AddFight(shown);
    }
    // The preferences are shared by the whole process, so the defaults are put back for tests that
    // run later.
    Preferences::Current() = Preferences{};

    EXPECT_GT(shown.chars.size(), 300u); // the texts were really read
    int missing = 0;
    // The count goes up only for a missing glyph, and just the first 20 are reported one by one.
    // With 25 missing there are 20 messages, and the check after the loop still gives 25.
    for (const auto& [code, text] : shown.chars)
        if (!TTF_GlyphIsProvided32(font, code) && ++missing <= 20)
            ADD_FAILURE() << "U+" << std::hex << static_cast<uint32_t>(code)
                          << " is not in the font subset; it shows in \"" << text << "\"";
    EXPECT_EQ(missing, 0);
    TTF_CloseFont(font);
    TTF_Quit();
}
