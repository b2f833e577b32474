// The English interface: every text a player reads has an English twin, in the records and in the
// templates and scenes, and the battle's panels read English once the player picks it.

#include "UiPress.h"

#include "engine/ContentStore.h"
#include "engine/World.h"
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
#include "game/scenario/Scenario.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/pause/GameSettlePanel.h"
#include "game/ui/pause/PausePanel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

using namespace game;
namespace fs = std::filesystem;

namespace {

const std::string kContent = std::string(GAME_SOURCE_DIR) + "/content";

engine::ContentStore& ShippedContent() {
    static engine::ContentStore store{kContent};
    return store;
}

// One shown text of a record and its English twin.
struct Twin {
    // The field is kept as a name only, so that a failure can say which text of which record is at
    // fault; english is the text that gets checked.
    std::string record, field, english;
};

// Loads every T in the folder and lets twins turn each record into pairs of field name and English
// text. The strings are copied into out, so the collected list does not depend on the records
// afterwards. Calls append, which lets one list gather all the folders.
template <class T, class F>
void Collect(const char* folder, std::vector<Twin>& out, F twins) {
    for (const auto& r : ShippedContent().LoadAll<T>(folder))
        for (auto [field, english] : twins(*r))
            out.push_back({r->name, field, english});
}

// Only the lead byte is tested. Continuation bytes lie between 80 and BF, so they can't be
// mistaken for one, and the scan may step byte by byte. Full-width punctuation starts with E3 or
// EF and does not count as Chinese. Writing the bound as i + 2 < size keeps it from wrapping round
// on strings shorter than two bytes.
bool HasChinese(const std::string& s) {
    // Any character of the CJK ideograph block, in UTF-8 (E4 B8 80 to E9 BF BF).
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        // Plain char may be signed, in which case a byte such as E4 would be negative and the
        // comparison below would never match.
        auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0xE4 && c <= 0xE9) return true;
    }
    return false;
}

// Texts of every object under `node` that show Chinese and carry no English twin.
void Untwinned(const nlohmann::json& node, const std::string& file, std::vector<std::string>& out) {
    if (node.is_object()) {
        // A twin belongs to the object that carries the text, so all components of one object are
        // looked at before anything is decided. The order of Text and TextTwin in the list
        // therefore doesn't matter.
        if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
            bool twin = false;
            std::string chinese;
            for (const auto& c : *comps) {
                if (!c.is_object()) continue;
                // A missing key gives the empty string, so components without a type or a text are
                // passed over.
                const std::string type = c.value("type", "");
                if (type == "TextTwin") twin = true;
                if (type == "Text" && HasChinese(c.value("text", ""))) chinese = c.value("text", "");
            }
            // The file name and the text are joined with ": ", and the templates test splits them
            // again at that separator. Both places must change together.
            if (!chinese.empty() && !twin) out.push_back(file + ": " + chinese);
        }
        // Every value is followed, whatever its key, so objects nested at any depth are reached.
        // Numbers, strings and other plain values match neither branch and end the recursion.
        for (const auto& [key, value] : node.items())
            Untwinned(value, file, out);
    } else if (node.is_array()) {
        for (const auto& value : node)
            Untwinned(value, file, out);
    }
}

} // namespace

// Each Collect call names the fields that hold a record type's English texts. A new record type or
// a new shown text is covered only once it is listed here.
TEST(EnglishTexts, EveryShownRecordTextHasAnEnglishTwin) {
    std::vector<Twin> twins;
    Collect<CharacterDataSO>("CharacterDataSOs", twins, [](const CharacterDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"characterName", r.characterName},
                                                                {"characterDesc", r.characterDesc}};
    });
    Collect<LevelDataSO>("LevelDataSOs", twins, [](const LevelDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"levelName", r.levelName},
                                                                {"levelDesc", r.levelDesc}};
    });
    // For upgrades the English description is upgradeDescEN; upgradeDesc is the text that GetDesc
    // joins to the Chinese name.
    Collect<UpgradeDataSO>("UpgradeDataSOs", twins, [](const UpgradeDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"upgradeName", r.upgradeName},
                                                                {"upgradeDescEN", r.upgradeDescEN}};
    });
    Collect<RelicDataSO>("RelicDataSOs", twins, [](const RelicDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"relicName", r.relicName},
                                                                {"relicDesc", r.relicDesc}};
    });
    Collect<BreathTypeDataSO>("BreathTypeDataSOs", twins, [](const BreathTypeDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"breathTypeName", r.breathTypeName}};
    });
    Collect<BreathOverallUpgradeDataSO>(
        "BreathOverallUpgradeDataSOs", twins, [](const BreathOverallUpgradeDataSO& r) {
            return std::vector<std::pair<std::string, std::string>>{{"upgradeName", r.upgradeName},
                                                                    {"upgradeDesc", r.upgradeDesc}};
        });
    Collect<UpgradeTreeDataSO>("UpgradeTreeDataSOs", twins, [](const UpgradeTreeDataSO& r) {
        return std::vector<std::pair<std::string, std::string>>{{"upgradeName", r.upgradeName}};
    });
    EXPECT_GT(twins.size(), 100u); // every folder was read
    for (const Twin& t : twins) {
        // An empty string contains no Chinese and would pass the second check, so emptiness has to
        // be tested separately.
        EXPECT_FALSE(t.english.empty()) << t.record << " has no " << t.field;
        EXPECT_FALSE(HasChinese(t.english)) << t.record << "'s " << t.field << " is not English";
    }
}

TEST(EnglishTexts, EveryChineseTextOfTheTemplatesAndScenesHasATwin) {
    // Texts that the code writes over before anyone reads them: switch states, the language
    // button, the redraw counts, the overall offer's headline and the training slot's word.
    const std::set<std::string> drawnByCode = {"开", "中文", "刷新(1)", "刷新:(1)", "极意", "选择"};
    std::vector<std::string> untwinned;
    for (const char* folder : {"Prefab", "Scenes"})
        for (const auto& entry : fs::recursive_directory_iterator(kContent + "/" + folder)) {
            // The iterator also visits subfolders and yields the folders themselves; the extension
            // test skips them along with other kinds of file.
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // With exceptions turned off, a file that is not valid JSON comes back as a discarded
            // value, and the assertion below can then report its path.
            nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
            ASSERT_FALSE(j.is_discarded()) << entry.path();
            Untwinned(j, entry.path().filename().string(), untwinned);
        }
    for (const std::string& text : untwinned) {
        // Cuts at the first ": ", so "a.json: 开" becomes "开". A later ": " inside the text itself
        // does no harm.
        const std::string chinese = text.substr(text.find(": ") + 2);
        // The match is exact. "刷新(1)" is excused, but the same word with another number would need
        // its own entry in the set.
        EXPECT_TRUE(drawnByCode.count(chinese)) << text << " has no English twin";
    }
}

TEST(EnglishTexts, TheSettlementReadsEnglish) {
    Preferences::Current().language = "en";
    // 312.8 seconds are 5 minutes and 12 whole seconds. The fraction is dropped: rounding would
    // show 5:13.
    EXPECT_EQ(GameSettlePanel::SettlementText(312.8f, 1540, 23),
              "Survived: 5:12\nDemons slain: 1540\nFeathers: 23");
    // The preferences are shared by the whole test program, so the defaults are put back for the
    // tests that run after this one.
    Preferences::Current() = Preferences{};
}

// Plays one scenario through both panels: pause, read the labels, resume, then kill the player and
// read the settlement. The language is set before the scene loads, so everything built from then
// on already finds English chosen.
TEST(EnglishTexts, ThePausePanelAndTheEndPanelReadEnglish) {
    Preferences::Current().language = "en";
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    scenario.RunSeconds(0.6);
    gametest::Click(GameCanvas::instance->gameObject()->Find("pauseButton"));
    // The click is followed by a frame before the panel is looked for, and the same is done after
    // resuming and after the killing blow.
    scenario.RunFrames(1);
    ASSERT_TRUE(PausePanel::instance);
    engine::GameObject* card = PausePanel::instance->gameObject()->Find("card");
    ASSERT_TRUE(card);
    // A missing object or component yields "(none)" instead of a null access, so the comparison
    // fails with a readable value.
    auto text = [](engine::GameObject* go, const char* path) {
        engine::GameObject* at = go ? go->Find(path) : nullptr;
        auto* t = at ? at->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : std::string("(none)");
    };
    EXPECT_EQ(text(card, "title"), "Paused");
    EXPECT_EQ(text(card, "resumeButton/label"), "Resume");
    EXPECT_EQ(text(card, "restartButton/label"), "Restart");
    EXPECT_EQ(text(card, "backButton/label"), "Back to title");
    // The game is resumed before the player is struck, so that the ending plays out in a running
    // game.
    gametest::Click(card->Find("resumeButton"));
    scenario.RunFrames(1);

    // Far more damage than the player's life, so one hit is enough to end the run.
    Player::instance->GetComponent<CharacterLife>()->Hitted(1000000);
    scenario.RunFrames(1);
    const GameSettlePanel* settle = nullptr;
    // The panel is found by searching the world's components by type. Those no longer alive are
    // skipped, and settle stays null if there is none, which the assertion below catches.
    for (engine::Component* c : scenario.World().Components())
        if (auto* s = dynamic_cast<GameSettlePanel*>(c); s && c->IsAlive()) settle = s;
    ASSERT_TRUE(settle && settle->contentText);
    // rfind with position 0 can only match at the very start, so this tests for a prefix. The time
    // and the counts after it depend on the run and are left open.
    EXPECT_EQ(settle->contentText->text.rfind("Survived: ", 0), 0u) << settle->contentText->text;
    // The headline's English word is set smaller than its two Chinese characters, to fit the seal.
    engine::GameObject* title = settle->gameObject()->Parent()->Find("card/title");
    // The title is not below the panel's own object: the search starts from its parent and goes
    // down through the card beside it.
    auto* headline = title ? title->GetComponent<engine::ui::Text>() : nullptr;
    ASSERT_TRUE(headline);
    EXPECT_EQ(headline->text, "Defeat");
    EXPECT_LT(headline->fontSize, 120);
    Preferences::Current() = Preferences{};
}
