/*
 * Loads the JSON content, compares it with the keys and numbers the game's code relies on, and
 * prints each problem. One Checker does this in a fixed order: every file is loaded and its wiring
 * collected, then the record lists are filled, and only after that do the rule passes read them.
 * The rules for breaths and for references sit in two helpers, which are fed first and asked for
 * their findings later. Every finding goes through Problem, so the number returned is the number
 * of problems printed, and zero means the content holds.
 */
#include "game/tools/ContentCheck.h"

#include "engine/ContentStore.h"
#include "engine/Json.h"
#include "engine/World.h"
#include "game/data/BreathOverallUpgradeDataSO.h"
#include "game/data/BreathTypeDataSO.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/ContentKeys.h"
#include "game/data/LevelDataSO.h"
#include "game/data/RelicDataSO.h"
#include "game/data/UpgradeDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/manager/AudioManager.h"
#include "game/manager/BgmManager.h"
#include "game/save/GameFile.h"
#include "game/tools/BreathCheck.h"
#include "game/tools/ReferenceCheck.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace game {

namespace {

std::string FileOf(const engine::Record& r) {
    return r.key + ".json";
}

// The per-level step of each tree node's run effect, which its shown value must equal.
struct TreeStep {
    const char* key;
    float value;
    bool percent;
};
// CheckTree compares these values with == and without tolerance. A changed step has to change here
// and in the node's file together, and the percent flag has to agree as well.
constexpr TreeStep kTreeSteps[] = {
    {keys::kTreeLifeMax, 2, false},
    {keys::kTreeAdditionalExperience, 0.05f, true},
    {keys::kTreeAttackSpeed, 0.05f, true},
    {keys::kTreeAdditionalMoney, 0.05f, true},
    {keys::kTreeAdditionalDmg, 0.05f, true},
    {keys::kTreeLifeHeal, 1, false},
    {keys::kTreeDemonMarkLevelReduce, 1, false},
    {keys::kTreeDemonMarkLastTimeAdditional, 5, false},
    {keys::kTreeCritChanceAdditional, 0.05f, true},
    {keys::kTreeBreathRange, 0.05f, true},
};

// Demon marks start at levels that are multiples of 7 minus this node's level; 7 or more breaks it.
constexpr int kDemonMarkBaseLevel = 7;

// Good for one run: the count and the collected data are not reset. It holds references to the
// store and the stream, which must outlive it.
class Checker {
public:
    Checker(engine::ContentStore& store, std::ostream& out) : store_(store), out_(out) {}

    // The rule passes read the lists that LoadRecords fills, so they have to come after it. The
    // store's errors are read after all passes, so a failure met during any of them is still
    // included.
    int Run() {
        LoadEverything();
        LoadRecords();
        CheckUniqueNames();
        CheckCharacters();
        CheckLevels();
        CheckUpgrades();
        CheckRelics();
        CheckBreathTypes();
        CheckOverallUpgrades();
        CheckTree();
        CheckUnlockPaths();
        // The braces build a Records of references to the member lists, so nothing is copied. The
        // callback sends the helper's findings through Problem, which is what makes them count.
        breathCheck_.Check(store_, {upgrades_, characters_, tree_},
                           [this](const char* kind, const std::string& file, const std::string& reason) {
                               Problem(kind, file, reason);
                           });
        CheckSounds();
        CheckReferences();
        // Everything the store itself found while loading, each naming its file.
        for (const std::string& e : store_.Errors())
            Problem("load", e);
        if (problems_ == 0)
            out_ << "content check: all content holds\n";
        else
            out_ << "content check: " << problems_ << (problems_ == 1 ? " problem\n" : " problems\n");
        // Not problems: nothing loads these, which a designer may want to know.
        const std::vector<std::string> unnamed = referenceCheck_.Unnamed(store_);
        // Written straight to the stream and not through Problem, so these files do not raise the
        // number returned.
        if (!unnamed.empty()) {
            out_ << "content check: " << unnamed.size() << " files nothing names:\n";
            for (const std::string& file : unnamed)
                out_ << "  " << file << "\n";
        }
        return problems_;
    }

private:
    // The only place that raises the count. The three-argument form below ends here too.
    void Problem(const char* kind, const std::string& text) {
        out_ << "[" << kind << "] " << text << "\n";
        ++problems_;
    }
    void Problem(const char* kind, const std::string& file, const std::string& reason) {
        Problem(kind, file + ": " + reason);
    }

    void LoadEverything() {
        // Templates are built into a world; the check may run before the game has one.
        std::optional<engine::World> scratch;
        // A world already in use is kept. Otherwise scratch provides the one that World::Current()
        // returns below, and it goes when this function ends.
        if (!engine::World::CurrentOrNull()) scratch.emplace();
        // The store reports why a file does not load (the engine's own scene builder judges scenes);
        // folder-order and duplicate-key files are checked elsewhere.
        for (const std::string& key : store_.AllKeys("json")) {
            // Breaths and button calls are collected from scenes and templates here and judged once
            // the records load.
            const std::string norm = engine::ContentStore::NormaliseKey(key).value_or("");
            // Built from the key as listed, so messages show the file's own spelling; the
            // normalised form serves only for the folder tests.
            const std::string file = key + ".json";
            if (norm.starts_with("scenes/")) {
                // The scene's name is the key without its folder: "Scenes/game" gives "game". The
                // objects are collected inside the callback, while the store has them at hand.
                store_.CheckScene(engine::World::Current(), key.substr(key.find('/') + 1),
                                  [&](const std::vector<engine::GameObject*>& roots) {
                                      for (engine::GameObject* root : roots) {
                                          breathCheck_.Collect(file, root);
                                          referenceCheck_.Collect(file, root);
                                      }
                                  });
                // A scene has been judged by now and must not go through the folder loader as
                // well.
                continue;
            }
            // Called for the errors the store notes while loading, so the result is not used.
            store_.LoadByFolder(engine::World::Current(), key);
            if (norm.starts_with("prefab/"))
                if (engine::GameObject* tpl = store_.LoadTemplate(key)) {
                    // Both helpers receive the same file name and root; a template that did not
                    // load has none to give and is passed over.
                    breathCheck_.Collect(file, tpl);
                    referenceCheck_.Collect(file, tpl);
                }
        }
    }

    // Scenes and templates were handed over in LoadEverything. The records complete the picture,
    // so they have to be collected before Check here and before Run asks for the unnamed files.
    void CheckReferences() {
        // Generic because each list holds another record type.
        const auto collect = [this](const auto& list) {
            for (const auto& r : list)
                referenceCheck_.CollectRecord(*r);
        };
        collect(characters_);
        collect(levels_);
        collect(upgrades_);
        collect(relics_);
        collect(breathTypes_);
        collect(overall_);
        collect(tree_);
        referenceCheck_.Check(store_, [this](const char* kind, const std::string& file,
                                             const std::string& reason) { Problem(kind, file, reason); });
    }

    // Each CheckFolderTypes call needs the size of its own list, so it must follow the matching
    // LoadAll.
    void LoadRecords() {
        characters_ = store_.LoadAll<CharacterDataSO>(CharacterDataSO::kFolder);
        levels_ = store_.LoadAll<LevelDataSO>(LevelDataSO::kFolder);
        upgrades_ = store_.LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder);
        relics_ = store_.LoadAll<RelicDataSO>(RelicDataSO::kFolder);
        breathTypes_ = store_.LoadAll<BreathTypeDataSO>(BreathTypeDataSO::kFolder);
        overall_ = store_.LoadAll<BreathOverallUpgradeDataSO>(BreathOverallUpgradeDataSO::kFolder);
        tree_ = store_.LoadAll<UpgradeTreeDataSO>(UpgradeTreeDataSO::kFolder);
        CheckFolderTypes<CharacterDataSO>(characters_.size());
        CheckFolderTypes<LevelDataSO>(levels_.size());
        CheckFolderTypes<UpgradeDataSO>(upgrades_.size());
        CheckFolderTypes<RelicDataSO>(relics_.size());
        CheckFolderTypes<BreathTypeDataSO>(breathTypes_.size());
        CheckFolderTypes<BreathOverallUpgradeDataSO>(overall_.size());
        CheckFolderTypes<UpgradeTreeDataSO>(tree_.size());
    }

    // A folder lists only records of its own type.
    template <class R>
    void CheckFolderTypes(size_t loadedCount) {
        auto listed = store_.ListFolder(R::kFolder);
        // Equal counts are taken to mean that every listed file loaded as R, which spares a second
        // pass. With 12 listed and 11 loaded, each file is loaded again as whatever it is, and the
        // one of another type is named.
        if (listed.size() == loadedCount) return;
        for (const std::string& key : listed) {
            auto r = store_.LoadRecord(key);
            // A file that gives no record at all is not a matter of type, so it is passed over
            // here.
            if (r && !dynamic_cast<const R*>(r.get()))
                Problem("rule", key + ".json",
                        std::string("a ") + r->TypeName() + " in the folder of " + R::kFolder);
        }
    }

    void CheckUniqueNames() {
        std::map<std::string, std::vector<std::string>> byKey;
        // Groups the files by normalised key, so that spellings which reduce to the same key meet
        // in one entry.
        for (const std::string& key : store_.AllKeys("json"))
            if (auto norm = engine::ContentStore::NormaliseKey(key)) byKey[*norm].push_back(key);
        // The first file of a group is the reference: three files with one key give two problems,
        // both naming the first.
        for (auto& [norm, files] : byKey)
            if (files.size() > 1)
                for (size_t i = 1; i < files.size(); ++i)
                    Problem("rule", files[i] + ".json", "has the same key as " + files[0] + ".json");
    }

    // Returns the first record of that name, or null.
    template <class R>
    static std::shared_ptr<const R> Find(const std::vector<std::shared_ptr<const R>>& list,
                                         const std::string& name) {
        // Picks from a folder compare names exactly, as the game does.
        for (auto& r : list)
            if (r->name == name) return r;
        return nullptr;
    }

    // An empty field and a key without a file get different messages. Either an svg or a png is
    // enough. `field` serves only the message.
    void Sprite(const engine::Record& r, const char* field, const std::string& key) {
        if (key.empty())
            Problem("sprite", FileOf(r), std::string("field '") + field + "' names no sprite");
        else if (!store_.FindFile(key, {"svg", "png"}))
            Problem("sprite", FileOf(r), std::string("field '") + field + "': no sprite '" + key + "'");
    }

    void Shown(const engine::Record& r, const char* field, const std::string& text) {
        if (text.empty()) Problem("rule", FileOf(r), std::string("shown text '") + field + "' is empty");
    }

    // There is no record to take a file name from, so the path is put together from the folder and
    // key the record should have.
    void Missing(const char* folder, const std::string& key, const std::string& what) {
        Problem("rule", std::string(folder) + "/" + key + ".json", "missing: " + what);
    }

    // False for an unknown key as well as for an element record, so callers need no lookup first.
    bool IsBreath(const std::string& key) const {
        auto r = Find(upgrades_, key);
        return r && r->thisUpgradeType == UpgradeType::Breath;
    }

    void CheckCharacters() {
        // Only the names the code uses are required. Further characters are welcome and pass
        // through the same loop below.
        for (const char* key : keys::kCharacters)
            if (!Find(characters_, key)) Missing(CharacterDataSO::kFolder, key, "a character the game names");
        for (auto& c : characters_) {
            Shown(*c, "characterNameCH", c->characterNameCH);
            Shown(*c, "characterDescCH", c->characterDescCH);
            Sprite(*c, "iconSprite", c->iconSprite);
            if (c->lifeMax <= 0) Problem("rule", FileOf(*c), "lifeMax must be above 0");
            // Written as "not above 0" so that NaN is refused too; a test for 0 or less would let
            // it through.
            if (!(c->moveSpeed > 0)) Problem("rule", FileOf(*c), "moveSpeed must be above 0");
            // Both lists follow one rule; pointers spare copying them.
            for (auto* list : {&c->baseUnlockBreathList, &c->trainingUnlockBreathList})
                for (const std::string& b : *list)
                    if (!IsBreath(b))
                        Problem("rule", FileOf(*c),
                                "breath '" + b + "' is not a breath record in UpgradeDataSOs");
        }
    }

    void CheckLevels() {
        // Needed by name because CheckUnlockPaths, too, takes this level as open from the start.
        if (!Find(levels_, keys::kFirstLevel))
            Missing(LevelDataSO::kFolder, keys::kFirstLevel, "the first level");
        for (auto& l : levels_) {
            const std::string file = FileOf(*l);
            Shown(*l, "levelNameCH", l->levelNameCH);
            Shown(*l, "levelDescCH", l->levelDescCH);
            Sprite(*l, "levelIcon", l->levelIcon);
            Sprite(*l, "roadSprite", l->roadSprite);
            if (l->waveMax <= 0) Problem("rule", file, "waveMax must be above 0");
            const float factors[] = {l->lifeMultiplier, l->levelWaveLengthMultiplier,
                                     l->monsterCountMultiplier, l->monsterAttackSpeedMultiplier,
                                     l->monsterAttackDamageMultiplier};
            // Refuses zero, negative values, NaN and infinity. The loop stops at the first bad
            // factor, so a level gets this message once however many are wrong.
            for (float f : factors)
                if (!(f > 0) || !std::isfinite(f)) {
                    Problem("rule", file, "every multiplier must be above 0");
                    break;
                }
            if (l->monsterWaveDataSOs.empty()) Problem("rule", file, "the wave table is empty");
            for (size_t i = 0; i < l->monsterWaveDataSOs.size(); ++i) {
                const MonsterWithTimeData& row = l->monsterWaveDataSOs[i];
                // Times must rise strictly from row to row. Rows at 0, 30 and 30 seconds give a
                // problem for wave 2, counting from 0; the first row has nothing before it to
                // follow.
                if (i > 0 && row.timeSeconds <= l->monsterWaveDataSOs[i - 1].timeSeconds)
                    Problem("rule", file,
                            "wave " + std::to_string(i) + " (" + std::to_string(row.timeSeconds) +
                                " s) does not come after the one before it, so it is never sent");
                Monster(file, "wave " + std::to_string(i), row.monsterName);
            }
            // The boss must name a template under the same rule as the waves, so a level without a
            // boss is a problem.
            Monster(file, "bossMonsterName", l->bossMonsterName);
        }
    }

    // `where` only tells the reader which part of the level is meant; the name itself must match a
    // JSON file in Prefab/Monster.
    void Monster(const std::string& file, const std::string& where, const std::string& name) {
        if (name.empty())
            Problem("monster", file, where + " names no monster");
        else if (!store_.FindFile("Prefab/Monster/" + name, {"json"}))
            Problem("monster", file, where + ": no monster template 'Prefab/Monster/" + name + "'");
    }

    void CheckUpgrades() {
        // The breaths with code of their own are their families' to check (BreathCheck).
        for (int i = 0; i < 6; ++i) {
            // The position in keys::kElements is also the element's breath type: the record for
            // kElements[2] must carry type 2. Reordering that array therefore changes what the
            // content has to say.
            auto r = Find(upgrades_, keys::kElements[i]);
            if (!r) {
                Missing(UpgradeDataSO::kFolder, keys::kElements[i], "an element the run modifiers name");
                continue;
            }
            if (r->thisUpgradeType != UpgradeType::Element || static_cast<int>(r->thisBreathType) != i)
                Problem("rule", FileOf(*r), "must be an element record of type " + std::to_string(i));
        }
        // Counts all element records, not just the six named above, for the minimum tested at the
        // end.
        int elements = 0;
        for (auto& u : upgrades_) {
            Shown(*u, "upgradeNameCH", u->upgradeNameCH);
            Shown(*u, "upgradeDesc", u->upgradeDesc);
            Sprite(*u, "upgradeIcon", u->upgradeIcon);
            // Read as plain numbers so that values outside the enums can be caught. Type 6 is in
            // range although the element list above ends at 5, so no element is demanded for it.
            int type = static_cast<int>(u->thisBreathType), kind = static_cast<int>(u->thisUpgradeType);
            if (type < 0 || type > 6) Problem("rule", FileOf(*u), "thisBreathType must be 0 to 6");
            if (kind < 0 || kind > 1) Problem("rule", FileOf(*u), "thisUpgradeType must be 0 or 1");
            if (u->thisUpgradeType == UpgradeType::Element) ++elements;
        }
        // Every level-up draw needs three candidates from the first start on.
        int offered = 0;
        // Counts only keys that lead to a breath record without a ban. Four unlocked keys, of
        // which one is banned and one has no record, leave 2, which is too few.
        for (const std::string& key : GameFile{}.unlockedBreathList) {
            auto r = Find(upgrades_, key);
            if (r && r->thisUpgradeType == UpgradeType::Breath && !r->ban) ++offered;
        }
        // Names the folder and not a file, because no single record is the cause.
        if (offered < 3)
            Problem("rule", std::string(UpgradeDataSO::kFolder),
                    "only " + std::to_string(offered) +
                        " breaths unlocked at the first start can be offered; 3 are needed");
        if (elements < 3)
            Problem("rule", std::string(UpgradeDataSO::kFolder),
                    "only " + std::to_string(elements) + " element records; 3 are needed");
    }

    void CheckRelics() {
        for (const char* key : keys::kRelics)
            if (!Find(relics_, key)) Missing(RelicDataSO::kFolder, key, "a relic the run modifiers name");
        // Apart from the named relics above: the draw can use any relic, so this one is about the
        // number alone.
        if (relics_.size() < 3)
            Problem("rule", std::string(RelicDataSO::kFolder), "fewer than 3 relics for the relic draw");
        for (auto& r : relics_) {
            Shown(*r, "relicNameCH", r->relicNameCH);
            Shown(*r, "relicDescCH", r->relicDescCH);
            Sprite(*r, "relicIcon", r->relicIcon);
        }
    }

    // offeredOnly leaves banned breaths out. The library tabs are checked that way, while the
    // overall upgrades are checked with banned breaths included, so a type found only on banned
    // breaths still needs an overall upgrade but no tab.
    std::set<int> BreathTypesInUse(bool offeredOnly) const {
        std::set<int> types;
        for (auto& u : upgrades_)
            if (u->thisUpgradeType == UpgradeType::Breath && !(offeredOnly && u->ban))
                types.insert(static_cast<int>(u->thisBreathType));
        return types;
    }

    void CheckBreathTypes() {
        // Collected in full before the comparison, so the order of the records does not matter. A
        // tab for a type that no breath uses is accepted.
        std::set<int> tabs;
        for (auto& t : breathTypes_) {
            Shown(*t, "breathTypeNameCH", t->breathTypeNameCH);
            Sprite(*t, "breathIconSprite", t->breathIconSprite);
            tabs.insert(static_cast<int>(t->thisBreathType));
        }
        for (int type : BreathTypesInUse(true))
            if (!tabs.count(type))
                Problem("rule", std::string(BreathTypeDataSO::kFolder),
                        "no library tab for breath type " + std::to_string(type));
    }

    // The type whose library tab's name starts an overall upgrade's key ("water 01 damage": Water).
    std::optional<BreathType> TypeNamedBy(const std::string& key) const {
        // Without a space, find returns npos and the whole key is the word. Only the tab's name is
        // turned to lower case, so a key has to start in lower case to match.
        const std::string word = key.substr(0, key.find(' '));
        for (auto& t : breathTypes_) {
            std::string name = t->breathTypeName;
            // The unsigned char parameter matters: tolower is undefined for negative values, which
            // a plain char may hold for bytes above 127.
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (name == word) return t->thisBreathType;
        }
        // No tab matches, and the caller then skips its type rule for that upgrade.
        return std::nullopt;
    }

    void CheckOverallUpgrades() {
        for (const char* key : keys::kOverallUpgrades)
            if (!Find(overall_, key))
                Missing(BreathOverallUpgradeDataSO::kFolder, key,
                        "an overall upgrade the run modifiers name");
        // Each upgrade's key names the type it serves, so a copied record that kept its type is caught.
        for (auto& o : overall_)
            if (const auto named = TypeNamedBy(o->name); named && *named != o->thisBreathType)
                Problem("rule", FileOf(*o),
                        "must be of breath type " + std::to_string(static_cast<int>(*named)) +
                            ", as its key says");
        // Filled by the loop over all upgrades first, then compared with the types that breath
        // records carry.
        std::set<int> served;
        for (auto& o : overall_) {
            Shown(*o, "upgradeNameCH", o->upgradeNameCH);
            Shown(*o, "upgradeDescCH", o->upgradeDescCH);
            Sprite(*o, "upgradeIcon", o->upgradeIcon);
            served.insert(static_cast<int>(o->thisBreathType));
        }
        // The overall-upgrade panel cannot be closed without a choice.
        for (int type : BreathTypesInUse(false))
            if (!served.count(type))
                Problem("rule", std::string(BreathOverallUpgradeDataSO::kFolder),
                        "no overall upgrade for breath type " + std::to_string(type) +
                            ", which breath records carry");
    }

    // Checks the nodes the code reads against kTreeSteps first, then puts every node through the
    // general rules.
    void CheckTree() {
        for (const TreeStep& step : kTreeSteps) {
            auto node = Find(tree_, step.key);
            if (!node) {
                Missing(UpgradeTreeDataSO::kFolder, step.key, "a tree node the run modifiers read");
                continue;
            }
            // The number and the way it is shown must both agree: 0.05 without percentMode is a
            // problem even though the value is right.
            if (node->valueForLevel != step.value || node->percentMode != step.percent)
                Problem("rule", FileOf(*node),
                        "shows " + FormatShownNumber(node->valueForLevel) +
                            (node->percentMode ? " as a percentage" : "") + " per level but its effect is " +
                            FormatShownNumber(step.value) + (step.percent ? " as a percentage" : ""));
        }
        // At level 6 the marks would still come at multiples of 7 - 6 = 1, while at level 7 the
        // step would be 0. A missing node was already reported in the loop above, so it is skipped
        // here.
        if (auto c3 = Find(tree_, keys::kTreeDemonMarkLevelReduce); c3 && c3->levelMax >= kDemonMarkBaseLevel)
            Problem("rule", FileOf(*c3), "levelMax must stay below 7, or demon marks never start");
        for (auto& n : tree_) {
            Sprite(*n, "upgradeIcon", n->upgradeIcon);
            // A node that unlocks a character or a level may leave its own name empty; any other
            // node must have one.
            if (!n->unlockCharacterDataSO && !n->unlockLevelDataSO)
                Shown(*n, "upgradeNameCH", n->upgradeNameCH);
            if (n->levelMax < 1) Problem("rule", FileOf(*n), "levelMax must be at least 1");
            if (n->price < 1) Problem("rule", FileOf(*n), "price must be at least 1");
            for (const std::string& key : n->unlockBreathList)
                if (!IsBreath(key))
                    Problem("rule", FileOf(*n),
                            "unlockBreathList: '" + key + "' is not the key of a breath in UpgradeDataSOs");
        }
    }

    // Every character and level other than the first ones can be earned somehow.
    void CheckUnlockPaths() {
        // Seeded with the character and the level that are open from the start, since nothing has
        // to unlock those.
        std::set<std::string> characters{keys::kCharacterTan}, levels{keys::kFirstLevel};
        for (auto& l : levels_) {
            if (l->unlockNewCharacterDataSO) characters.insert(l->unlockNewCharacterDataSO->name);
            if (l->unlockNewLevelDataSO) levels.insert(l->unlockNewLevelDataSO->name);
        }
        // Tree nodes add to the same two sets, so being unlocked by either a level or a node is
        // enough.
        for (auto& n : tree_) {
            if (n->unlockCharacterDataSO) characters.insert(n->unlockCharacterDataSO->name);
            if (n->unlockLevelDataSO) levels.insert(n->unlockLevelDataSO->name);
        }
        // Compared by name, so the record an unlock points to and the one in the list need not be
        // the same object.
        for (auto& c : characters_)
            if (!characters.count(c->name))
                Problem("rule", FileOf(*c), "no level or tree node unlocks this character");
        for (auto& l : levels_)
            if (!levels.count(l->name))
                Problem("rule", FileOf(*l), "no level or tree node unlocks this level");
    }

    // Either format is enough.
    bool HasClip(const std::string& key) const { return store_.FindFile(key, {"ogg", "wav"}).has_value(); }

    void CheckSounds() {
        for (const char* name : keys::kSounds) {
            const std::string first = std::string(AudioManager::kClipFolder) + name;
            // A sound may lie in either of the two clip folders, and it is a problem only when
            // both lack it. The first folder's path stands in the message.
            if (!HasClip(first) && !HasClip(std::string(AudioManager::kInterfaceClipFolder) + name))
                Problem("sound", first,
                        std::string("no clip for the sound '") + name + "', nor in " +
                            AudioManager::kInterfaceClipFolder);
        }
        for (const char* folder : keys::kSoundFolders) {
            const std::string key = std::string(AudioManager::kClipFolder) + folder;
            const std::vector<std::string> files = store_.ListFolder(key);
            // none_of is true for an empty list as well, so a folder without any files is reported
            // like one that holds only other files.
            if (std::none_of(files.begin(), files.end(), [this](const std::string& f) { return HasClip(f); }))
                Problem("sound", key, "the clip folder holds no clip to draw from");
        }
        // The music: the players' own keys, and any a scene sets instead.
        const BgmManager defaults;
        // Pairs of place and clip. The set merges repeats, so a scene that names one missing clip
        // for both fields gives one problem, while two scenes that name it give two.
        std::set<std::pair<std::string, std::string>> music{{"BgmManager defaults", defaults.titleClip},
                                                            {"BgmManager defaults", defaults.fightClip}};
        for (const std::string& key : store_.ListFolder("Scenes"))
            if (auto text = store_.ReadText(key, {"json"})) {
                // With exceptions turned off, text that does not parse gives a discarded value and
                // no throw, so one broken scene does not end the check. Such a file was already
                // put before the store in LoadEverything.
                engine::Json scene = engine::Json::parse(*text, nullptr, false);
                engine::ForEachObject(scene, [&](const engine::Json& node) {
                    if (node.value("type", "") != "BgmManager") return;
                    // Only a field the scene really sets as text is added. One left out keeps the
                    // component's default, which is in the set from the start.
                    for (const char* field : {"titleClip", "fightClip"})
                        if (node.contains(field) && node[field].is_string())
                            music.insert({key + ".json", node[field].get<std::string>()});
                });
            }
        for (const auto& [where, clip] : music)
            if (!HasClip(clip)) Problem("sound", where, "no music '" + clip + "'");
    }

    engine::ContentStore& store_;
    std::ostream& out_;
    int problems_ = 0;
    // These lists stay empty until LoadRecords, and no rule pass changes them afterwards.
    std::vector<std::shared_ptr<const CharacterDataSO>> characters_;
    std::vector<std::shared_ptr<const LevelDataSO>> levels_;
    std::vector<std::shared_ptr<const UpgradeDataSO>> upgrades_;
    std::vector<std::shared_ptr<const RelicDataSO>> relics_;
    std::vector<std::shared_ptr<const BreathTypeDataSO>> breathTypes_;
    std::vector<std::shared_ptr<const BreathOverallUpgradeDataSO>> overall_;
    std::vector<std::shared_ptr<const UpgradeTreeDataSO>> tree_;
    // Fed in LoadEverything, before any record list is filled, and asked in Run once they are.
    BreathCheck breathCheck_;
    // Fed in two steps, scenes and templates first and records later, and asked twice: for
    // problems in CheckReferences and for unnamed files at the end of Run.
    ReferenceCheck referenceCheck_;
};

} // namespace

// Each call makes a Checker of its own, so no count carries over from an earlier check. A caller
// can take zero as success.
int RunContentCheck(engine::ContentStore& store, std::ostream& out) {
    return Checker(store, out).Run();
}

} // namespace game
