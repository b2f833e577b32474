/*
 * Shows one relic, element or overall upgrade in a cell without reacting to input. Each setter
 * stores its source and calls ShowContainer, which draws the first source that is set. Setters do
 * not clear the other sources, so a cell should be given one kind: once it holds a relic or
 * element entry, a library record set later does not show.
 */
#include "game/ui/choice/RelicDisplayContainer.h"

#include "game/ui/choice/RelicChooseContainer.h"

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

void RelicDisplayContainer::SetRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic) {
    relicDataSO = relic;
    ShowContainer();
}

void RelicDisplayContainer::SetBreathOverallUpgradeWithCount(const BreathOverallUpgradeWithCount& entry) {
    breathOverallUpgradeWithCount = entry;
    ShowContainer();
}

void RelicDisplayContainer::ShowCount(int32_t count) {
    engine::ui::Text* text = countText.Get();
    if (!text) return;
    text->text = std::to_string(count);
    // The number is written even when its badge is hidden: a count of 1 hides the badge, 2 shows
    // it.
    if (engine::GameObject* badge = text->gameObject()->Parent()) badge->SetActive(count > 1);
}

void RelicDisplayContainer::ShowContainer() {
    engine::ui::Image* icon = iconImage.Get();
    // One entry type serves relics and elements; if both records were set, the relic's icon would
    // win.
    if (relicWithCount.relicDataSO || relicWithCount.elementUpgradeDataSO) {
        if (icon)
            icon->sprite = relicWithCount.relicDataSO ? relicWithCount.relicDataSO->relicIcon
                                                      : relicWithCount.elementUpgradeDataSO->upgradeIcon;
        ShowCount(relicWithCount.count);
    } else if (relicDataSO) {
        if (icon) icon->sprite = relicDataSO->relicIcon;
        engine::ui::Text* text = contentText.Get();
        if (text) text->text = relicDataSO->GetDescTotal();
        // Asks the save on every redraw, by the same test that decides the label in the relic
        // offer.
        picked = RelicChooseContainer::PickedBefore(relicDataSO->name);
        engine::ui::Image* frame = containerImage.Get();
        if (picked) {
            // White is set explicitly so that a cell darkened earlier brightens when it is shown
            // again after the relic was taken.
            if (frame) frame->color = engine::Color::White();
            if (icon) icon->color = engine::Color::White();
        } else {
            if (frame) frame->color = {0.2f, 0.2f, 0.2f, 1};
            if (icon) icon->color = engine::Color::Black();
            // Replaces the description written above, so an unseen relic shows its outline of a
            // cell but not its text.
            if (text) text->text = kUnknownText;
        }
    } else if (breathOverallUpgradeWithCount.breathOverallUpgradeDataSO) {
        if (icon) icon->sprite = breathOverallUpgradeWithCount.breathOverallUpgradeDataSO->upgradeIcon;
        ShowCount(breathOverallUpgradeWithCount.count);
    }
}

} // namespace game
