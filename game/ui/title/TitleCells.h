#pragma once
// Small drawing steps the title's cells share: list lookups in the save, an icon sized and tinted,
// the chooser highlight.

#include "engine/Math.h"

#include <algorithm>
#include <string>
#include <vector>

namespace engine::ui {
class Image;
}

namespace game {

class TitleCells {
public:
    // The longer side of a chooser cell's picture, in canvas pixels: a thumb's width on a phone.
    static constexpr float kChooserIconLength = 180;
    static constexpr float kLevelIconLength = 280; // level pictures are wide

    static bool Contains(const std::vector<std::string>& list, const std::string& key) {
        return std::find(list.begin(), list.end(), key) != list.end();
    }
    // Shows `sprite` on `icon` with its longer side `length` (kept as it is when `length` <= 0).
    static void ShowIcon(engine::ui::Image* icon, const std::string& sprite, float length,
                         engine::Color color);
    // The chooser's highlight: the colour table's chosen or other colour on the cell's background.
    static void SetChooseColor(engine::ui::Image* background, bool chosen);
};

} // namespace game
