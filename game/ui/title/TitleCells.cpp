/*
 * Gives the title's cells their picture, background colour and wording through static functions
 * that keep no state. Colours come from the live ColorManager, language from Preferences and
 * unlock hints from the content store, all read at the moment of the call, so a cell must be drawn
 * again to pick up a change. An unlocked record gets its own name as caption; a locked one goes
 * through UnlockHint, which searches the levels and then the upgrade tree.
 */
#include "game/ui/title/TitleCells.h"

#include "engine/ContentStore.h"
#include "engine/ui/Image.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/data/UpgradeTreeDataSO.h"
#include "game/manager/ColorManager.h"
#include "game/save/Preferences.h"
#include "game/util/GameEngine.h"

namespace game {

void TitleCells::ShowIcon(engine::ui::Image* icon, const std::string& sprite, float length,
                          engine::Color color) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->color = color;
    // The new sprite is already on the icon when FixImage sizes it; with no sprite named there is
    // no picture to fit, so the size stays.
    if (!sprite.empty() && length > 0) GameEngine::FixImage(icon, length);
}

void TitleCells::SetChooseColor(engine::ui::Image* background, bool chosen) {
    if (!background) return;
    const ColorManager* colors = ColorManager::instance.Get();
    // Without a live ColorManager the highlight takes the colours a default-constructed one starts
    // with.
    const ColorManager fallback;
    const ColorManager& table = colors ? *colors : fallback;
    background->color = chosen ? table.chooseColor : table.notChooseColor;
}

std::string TitleCells::Say(const std::string& chinese, const std::string& english) {
    return Preferences::Text(chinese, english);
}

std::string TitleCells::DescOf(const CharacterDataSO& character) {
    return Preferences::NameAndDesc(character.characterNameCH, character.characterDescCH,
                                    character.characterName, character.characterDesc);
}

std::string TitleCells::DescOf(const LevelDataSO& level) {
    return Preferences::NameAndDesc(level.levelNameCH, level.levelDescCH, level.levelName, level.levelDesc);
}

namespace {

// How the record named `key` is unlocked: the first level whose win unlocks it, else the first
// tree node that does; `unlocks` tells whether a level or a node names it.
template <class Unlocks>
std::string UnlockHint(const std::string& key, Unlocks unlocks) {
    engine::ContentStore* store = engine::ContentStore::Current();
    // Without a store the caption is blank, not "Locked", which is kept for a record that no level
    // or node names.
    if (!store) return {};
    for (const auto& level : store->LoadAll<LevelDataSO>(LevelDataSO::kFolder))
        if (unlocks(level->unlockNewCharacterDataSO.get(), level->unlockNewLevelDataSO.get(), key))
            return TitleCells::Say("通关\n" + level->levelNameCH, "Win " + level->levelName);
    // Reached only when no level matched: a character given by both a level and a node is
    // captioned "Win ..." and not "Upgrades: ...".
    for (const auto& node : store->LoadAll<UpgradeTreeDataSO>(UpgradeTreeDataSO::kFolder))
        if (unlocks(node->unlockCharacterDataSO.get(), node->unlockLevelDataSO.get(), key))
            return TitleCells::Say("升级树\n" + node->upgradeNameCH, "Upgrades: " + node->upgradeName);
    return TitleCells::Say("未解锁", "Locked");
}

} // namespace

std::string TitleCells::CaptionOf(const CharacterDataSO& character, bool unlocked) {
    if (unlocked) return Say(character.characterNameCH, character.characterName);
    // Looks only at the character a level or node unlocks, so a level sharing the name cannot
    // match. The pointer is null where a record unlocks no character.
    return UnlockHint(character.name, [](const CharacterDataSO* c, const LevelDataSO*,
                                         const std::string& key) { return c && c->name == key; });
}

std::string TitleCells::CaptionOf(const LevelDataSO& level, bool unlocked) {
    if (unlocked) return Say(level.levelNameCH, level.levelName);
    return UnlockHint(level.name, [](const CharacterDataSO*, const LevelDataSO* l, const std::string& key) {
        return l && l->name == key;
    });
}

} // namespace game
