#pragma once
// Small steps the title's cells share: list lookups in the save, an icon sized and tinted, the
// chooser highlight.

#include "engine/Math.h"
#include "game/save/GameFile.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class CharacterDataSO;
class LevelDataSO;

class TitleCells {
public:
    // The longer side of a chooser cell's picture, in canvas pixels: a thumb's width on a phone.
    static constexpr float kChooserIconLength = 180;
    static constexpr float kLevelIconLength = 280; // level pictures are wide

    static bool Contains(const std::vector<std::string>& list, const std::string& key) {
        return game::Contains(list, key);
    }

    // Shows `sprite` on `icon` with its longer side `length` (kept as it is when `length` <= 0).
    static void ShowIcon(engine::ui::Image* icon, const std::string& sprite, float length,
                         engine::Color color);
    // The chooser's highlight: the colour table's chosen or other colour on the cell's background.
    static void SetChooseColor(engine::ui::Image* background, bool chosen);
    // The text in the player's language: the Chinese one unless English is chosen and given.
    static std::string Say(const std::string& chinese, const std::string& english);
    // A record's name and description as the choosers show them, in the player's language.
    static std::string DescOf(const CharacterDataSO& character);
    static std::string DescOf(const LevelDataSO& level);
    // The caption under a chooser cell: the record's name once it can be chosen; until then how
    // it is unlocked, the level whose win brings it or else the upgrade-tree node that buys it.
    static std::string CaptionOf(const CharacterDataSO& character, bool unlocked);
    static std::string CaptionOf(const LevelDataSO& level, bool unlocked);
};

} // namespace game
