/*
 * Draws a breath cell from one of two sources. SetBreathBase and SetUpgradeDataSO each store their
 * source and call ShowContainer, which picks the live breath or else the record and fills in icon,
 * frame and text. After that FixedUpdate changes only the cooldown mask, so anything else that
 * changes needs another ShowContainer call.
 */
#include "game/ui/breath/BreathContainer.h"

#include "engine/GameObject.h"
#include "game/breath/BreathBase.h"
#include "game/manager/SpriteManager.h"
#include "game/save/GameFileManager.h"
#include "game/util/GameEngine.h"

#include <algorithm>
#include <string>

namespace game {

GAME_REGISTER_COMPONENT(BreathContainer);

void BreathContainer::VisitFields(engine::FieldVisitor& v) {
    v.Field("breathBase", breathBase);
    v.Field("containerImage", containerImage);
    v.Field("iconImage", iconImage);
    v.Field("maskSlider", maskSlider);
    v.Field("levelText", levelText);
    v.Field("contentText", contentText);
    v.Field("upgradeDataSO", upgradeDataSO);
    v.Field("unlocked", unlocked);
}

void BreathContainer::SetBreathBase(BreathBase* breath) {
    breathBase = breath;
    ShowContainer();
}

void BreathContainer::SetUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record) {
    upgradeDataSO = std::move(record);
    ShowContainer();
}

void BreathContainer::ShowContainer() {
    // The frame is taken from this same object on every call, which replaces a containerImage set
    // through the fields.
    containerImage = GetComponent<engine::ui::Image>();
    // A live breath wins when both sources are set; with neither, the cell keeps what it showed.
    if (const BreathBase* breath = breathBase.Get())
        ShowBreath(*breath);
    else if (upgradeDataSO)
        ShowRecord(*upgradeDataSO);
}

void BreathContainer::SetFrame(BreathType type) {
    engine::ui::Image* frame = containerImage.Get();
    const SpriteManager* sprites = SpriteManager::instance.Get();
    if (frame && sprites) frame->sprite = sprites->GetBreathTypeContainerImageSprite(type);
}

void BreathContainer::ShowBreath(const BreathBase& breath) {
    if (const UpgradeDataSO* record = breath.upgradeDataSO.get()) {
        if (engine::ui::Image* icon = iconImage.Get()) {
            icon->sprite = record->upgradeIcon;
            GameEngine::FixImage(icon, kBattleIconLength);
        }
        SetFrame(record->thisBreathType);
    }
    // Written only here, so a level gained later shows after the next ShowContainer.
    if (engine::ui::Text* t = levelText.Get()) t->text = std::to_string(breath.level);
}

void BreathContainer::ShowRecord(const UpgradeDataSO& record) {
    engine::ui::Image* icon = iconImage.Get();
    if (icon) {
        icon->sprite = record.upgradeIcon;
        GameEngine::FixImage(icon, kLibraryIconLength);
    }
    SetFrame(record.thisBreathType);
    const GameFileManager* save = GameFileManager::Live();
    // With a save this is a copy of its list, kept alive by the reference; without one it is
    // empty, so the record counts as locked.
    const auto& list = save ? save->currentGameFile.unlockedBreathList : std::vector<std::string>{};
    unlocked = std::find(list.begin(), list.end(), record.name) != list.end();
    engine::ui::Image* frame = containerImage.Get();
    engine::ui::Text* text = contentText.Get();
    // Both branches set the colours and the text, so a cell can be given another record and lose
    // no state to the previous one.
    if (unlocked) {
        if (frame) frame->color = engine::Color::White();
        if (icon) icon->color = engine::Color::White();
        if (text) text->text = record.ShownDesc();
    } else {
        if (frame) frame->color = {0.2f, 0.2f, 0.2f, 1};
        if (icon) icon->color = {0, 0, 0, 1};
        if (text) text->text = kLockedText;
    }
}

void BreathContainer::FixedUpdate() {
    engine::ui::Slider* mask = maskSlider.Get();
    const BreathBase* breath = breathBase.Get();
    // The mask runs opposite to the timer: 0 gives a full mask, 0.25 gives 0.75 and 1 clears it.
    if (mask && breath) mask->SetValue(1 - breath->timer);
}

} // namespace game
