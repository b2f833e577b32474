/*
 * Draws one breath type's mark and turns a press into a change of the listed type. The record
 * supplies the icon and name, and its type picks the frame sprite. Redrawing leaves the frame's
 * colour alone and highlighting changes nothing else, so either can be repeated without undoing
 * the other.
 */
#include "game/ui/title/library/BreathTypeMark.h"

#include "game/manager/SpriteManager.h"
#include "game/ui/title/library/BreathLibraryPanel.h"
#include "game/util/GameEngine.h"

namespace game {

GAME_REGISTER_COMPONENT(BreathTypeMark);

void BreathTypeMark::VisitFields(engine::FieldVisitor& v) {
    ContainerBase::VisitFields(v);
    v.Field("breathTypeDataSO", breathTypeDataSO);
    v.Field("containerImage", containerImage);
    v.Field("iconImage", iconImage);
    v.Field("nameText", nameText);
}

void BreathTypeMark::SetBreathTypeDataSO(std::shared_ptr<const BreathTypeDataSO> record) {
    breathTypeDataSO = std::move(record);
    ShowContainer();
}

void BreathTypeMark::ShowContainer() {
    // Fetched ahead of the record check, so even a mark without a record gets its image.
    containerImage = GetComponent<engine::ui::Image>();
    const BreathTypeDataSO* record = breathTypeDataSO.get();
    if (!record) return;
    if (engine::ui::Image* icon = iconImage.Get()) {
        icon->sprite = record->breathIconSprite;
        GameEngine::FixImage(icon, kIconLength);
    }
    // The name is asked for at each draw, so calling this method again is enough to renew the
    // text.
    if (engine::ui::Text* name = nameText.Get()) name->text = record->ShownName();
    const SpriteManager* sprites = SpriteManager::instance.Get();
    if (engine::ui::Image* frame = containerImage.Get(); frame && sprites)
        frame->sprite = sprites->GetBreathTypeContainerImageSprite(record->thisBreathType);
}

void BreathTypeMark::SetShown(bool current) {
    // The highlight may be set before the mark was ever drawn, so the image is fetched here if
    // missing.
    if (!containerImage) containerImage = GetComponent<engine::ui::Image>();
    if (engine::ui::Image* frame = containerImage.Get())
        frame->color = current ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
}

void BreathTypeMark::OnPointerDown() {
    ContainerBase::OnPointerDown();
    BreathLibraryPanel* panel = BreathLibraryPanel::instance.Get();
    // The base handling has run by now in any case; without a panel or a record the listed type
    // stays.
    if (panel && breathTypeDataSO) panel->ChangeCurrentBreathType(breathTypeDataSO->thisBreathType);
}

} // namespace game
