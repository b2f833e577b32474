/*
 * Fills one offer cell from an upgrade record and hands a press on the cell to its panel. Storing
 * a record redraws the cell at once; the press passes the cell itself, so the panel can read the
 * record from it.
 */
#include "game/ui/choice/BreathOverallUpgradeContainer.h"

#include "game/manager/SpriteManager.h"
#include "game/ui/choice/BreathOverallUpgradePanel.h"
#include "game/ui/choice/OfferText.h"
#include "game/util/GameEngine.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathOverallUpgradeContainer);

void BreathOverallUpgradeContainer::VisitFields(engine::FieldVisitor& v) {
    ContainerBase::VisitFields(v);
    v.Field("breathOverallUpgradeDataSO", breathOverallUpgradeDataSO);
    v.Field("containerImage", containerImage);
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
}

void BreathOverallUpgradeContainer::SetDataSO(
    const std::shared_ptr<const BreathOverallUpgradeDataSO>& record) {
    breathOverallUpgradeDataSO = record;
    ShowContainer();
}

// Without a record the cell keeps whatever it showed before. Each widget is checked on its own, so
// a missing icon or text does not stop the rest from being drawn.
void BreathOverallUpgradeContainer::ShowContainer() {
    if (!breathOverallUpgradeDataSO) return;
    if (engine::ui::Image* icon = iconImage.Get()) {
        icon->sprite = breathOverallUpgradeDataSO->upgradeIcon;
        GameEngine::FixImage(icon, kIconLength);
    }
    // The type's bonus before and after the pick.
    if (engine::ui::Text* text = contentText.Get())
        OfferText::ForOverall(text->text, *breathOverallUpgradeDataSO);
    // With no SpriteManager the frame keeps its present sprite.
    if (engine::ui::Image* frame = containerImage.Get())
        if (const SpriteManager* sm = SpriteManager::instance.Get())
            frame->sprite = sm->GetBreathTypeContainerImageSprite(breathOverallUpgradeDataSO->thisBreathType);
}

void BreathOverallUpgradeContainer::OnPointerDown() {
    ContainerBase::OnPointerDown();
    // When no such panel is found, the press ends with the base class's handling.
    if (BreathOverallUpgradePanel* panel = PanelOf<BreathOverallUpgradePanel>()) panel->ChooseContainer(this);
}

} // namespace game
