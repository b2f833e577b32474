/*
 * Draws icons and highlights and picks texts by language for the title's cells. The helpers keep
 * no state, and the drawing ones do nothing when given a null image.
 */
#include "game/ui/title/TitleCells.h"

#include "engine/ui/Image.h"
#include "game/data/CharacterDataSO.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/ColorManager.h"
#include "game/save/Preferences.h"
#include "game/util/GameEngine.h"

namespace game {

void TitleCells::ShowIcon(engine::ui::Image* icon, const std::string& sprite, float length,
                          engine::Color color) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->color = color;
    // With an empty sprite name there is no picture to fit, so the icon keeps its present size.
    if (!sprite.empty() && length > 0) GameEngine::FixImage(icon, length);
}

void TitleCells::SetChooseColor(engine::ui::Image* background, bool chosen) {
    if (!background) return;
    const ColorManager* colors = ColorManager::instance.Get();
    // Without a colour manager in the scene, a default-built one lends its initial colours, so the
    // cells can still be coloured.
    const ColorManager fallback;
    const ColorManager& table = colors ? *colors : fallback;
    background->color = chosen ? table.chooseColor : table.notChooseColor;
}

std::string TitleCells::Say(const std::string& chinese, const std::string& english) {
    return Preferences::Text(chinese, english);
}

std::string TitleCells::DescOf(const CharacterDataSO& character) {
    // The Chinese name and description go first and the English pair second, the same language
    // order as in Say.
    return Preferences::NameAndDesc(character.characterNameCH, character.characterDescCH,
                                    character.characterName, character.characterDesc);
}

std::string TitleCells::DescOf(const LevelDataSO& level) {
    return Preferences::NameAndDesc(level.levelNameCH, level.levelDescCH, level.levelName, level.levelDesc);
}

} // namespace game
