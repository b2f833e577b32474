#include "game/ui/title/TitleCells.h"

#include "engine/ui/Image.h"
#include "game/manager/ColorManager.h"
#include "game/util/GameEngine.h"

namespace game {

void TitleCells::ShowIcon(engine::ui::Image* icon, const std::string& sprite, float length,
                          engine::Color color) {
    if (!icon) return;
    icon->sprite = sprite;
    icon->color = color;
    if (!sprite.empty() && length > 0) GameEngine::FixImage(icon, length);
}

void TitleCells::SetChooseColor(engine::ui::Image* background, bool chosen) {
    if (!background) return;
    const ColorManager* colors = ColorManager::instance.Get();
    const ColorManager fallback;
    const ColorManager& table = colors ? *colors : fallback;
    background->color = chosen ? table.chooseColor : table.notChooseColor;
}

} // namespace game
