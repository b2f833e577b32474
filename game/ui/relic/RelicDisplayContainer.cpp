/*
 * Draws one cell from whichever source it was given. Each setter stores its source and calls
 * ShowContainer, which takes the first one set and fills the icon, then the count or the library
 * text. A setter leaves the other sources as they were, so a cell should be fed through one setter
 * only: a held entry set earlier would still win over a library record.
 */
#include "game/ui/relic/RelicDisplayContainer.h"

#include "engine/GameObject.h"
#include "game/ui/choice/RelicChooseContainer.h"
#include "game/util/GameEngine.h"

#include <string>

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

void RelicDisplayContainer::SetRelicDataSOWithCount(const RelicWithCount& entry) {
    relicWithCount = entry;
    ShowContainer();
}

void RelicDisplayContainer::SetRelicDataSO(std::shared_ptr<const RelicDataSO> relic) {
    relicDataSO = std::move(relic);
    ShowContainer();
}

void RelicDisplayContainer::SetBreathOverallUpgradeWithCount(const BreathOverallUpgradeWithCount& entry) {
    breathOverallUpgradeWithCount = entry;
    ShowContainer();
}

// A count of 1 is written but its badge hidden; 2 shows it. Without a parent object only the text
// changes.
void RelicDisplayContainer::ShowCount(int32_t count) {
    engine::ui::Text* text = countText.Get();
    if (!text) return;
    text->text = std::to_string(count);
    if (engine::GameObject* badge = text->gameObject()->Parent()) badge->SetActive(count > 1);
}

void RelicDisplayContainer::ShowContainer() {
    // Resolved before the modes are told apart, since ShowLibrary tints this frame.
    if (!containerImage) containerImage = GetComponent<engine::ui::Image>();
    engine::ui::Image* icon = iconImage.Get();
    // Either pointer marks a held entry, and the relic's icon wins if both are set. With no source
    // at all, no branch runs and the icon and count stay as they were.
    if (relicWithCount.relicDataSO || relicWithCount.elementUpgradeDataSO) {
        if (icon)
            icon->sprite = relicWithCount.relicDataSO ? relicWithCount.relicDataSO->relicIcon
                                                      : relicWithCount.elementUpgradeDataSO->upgradeIcon;
        ShowCount(relicWithCount.count);
    } else if (relicDataSO) {
        ShowLibrary(*relicDataSO);
    } else if (const auto& overall = breathOverallUpgradeWithCount.breathOverallUpgradeDataSO) {
        if (icon) icon->sprite = overall->upgradeIcon;
        ShowCount(breathOverallUpgradeWithCount.count);
    }
}

void RelicDisplayContainer::ShowLibrary(const RelicDataSO& relic) {
    engine::ui::Image* icon = iconImage.Get();
    if (icon) {
        icon->sprite = relic.relicIcon;
        GameEngine::FixImage(icon, kLibraryIconLength);
    }
    picked = RelicChooseContainer::PickedBefore(relic.name);
    engine::ui::Image* frame = containerImage.Get();
    engine::ui::Text* text = contentText.Get();
    if (picked) {
        // Both branches set the colours and text, so a cell shown again keeps nothing of its
        // former state.
        if (frame) frame->color = engine::Color::White();
        if (icon) icon->color = engine::Color::White();
        if (text) text->text = relic.ShownDesc();
    } else {
        if (frame) frame->color = {0.2f, 0.2f, 0.2f, 1};
        // The sprite stays in place and is only blackened.
        if (icon) icon->color = {0, 0, 0, 1};
        if (text) text->text = kLockedText;
    }
}

} // namespace game
