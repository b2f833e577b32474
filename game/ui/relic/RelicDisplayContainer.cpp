#include "game/ui/relic/RelicDisplayContainer.h"

#include "engine/GameObject.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/util/GameEngine.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(RelicDisplayContainer);

void RelicDisplayContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("containerImage", containerImage);
    v.Field("iconImage", iconImage);
    v.Field("countText", countText);
    v.Field("relicDataSO", relicDataSO);
    v.Field("contentText", contentText);
    v.Field("picked", picked);
}

void RelicDisplayContainer::SetRelicDataSO(std::shared_ptr<const RelicDataSO> relic) {
    relicDataSO = std::move(relic);
    ShowContainer();
}

void RelicDisplayContainer::ShowContainer() {
    if (!containerImage) containerImage = GetComponent<engine::ui::Image>();
    const RelicDataSO* relic = relicDataSO.get();
    if (!relic) return;
    engine::ui::Image* icon = iconImage.Get();
    if (icon) {
        icon->sprite = relic->relicIcon;
        GameEngine::FixImage(icon, kLibraryIconLength);
    }
    const GameFileManager* save = GameFileManager::Live();
    const auto& list = save ? save->currentGameFile.pickedRelicList : std::vector<std::string>{};
    picked = std::find(list.begin(), list.end(), relic->name) != list.end();
    engine::ui::Image* frame = containerImage.Get();
    engine::ui::Text* text = contentText.Get();
    if (picked) {
        if (frame) frame->color = engine::Color::White();
        if (icon) icon->color = engine::Color::White();
        if (text)
            text->text = Preferences::Current().language == "en" && !relic->relicName.empty()
                             ? relic->relicName + "\n" + relic->relicDesc
                             : relic->GetDescTotal();
    } else {
        if (frame) frame->color = {0.2f, 0.2f, 0.2f, 1};
        if (icon) icon->color = {0, 0, 0, 1};
        if (text) text->text = kLockedText;
    }
}

} // namespace game
