/*
 * Fills one relic cell from a record and hands an accepted press to the panel that holds it.
 * Setting a record redraws the cell at once: icon and text first, then a look into the save that
 * decides whether a new-item label is made. Separately, Start begins a timed wait that sets
 * canChoose, and until then OnPointerDown stops before it reaches the panel.
 */
#include "game/ui/choice/RelicChooseContainer.h"

#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/ui/TextSingle.h"
#include "game/ui/choice/RelicChoosePanel.h"

#include <algorithm>

namespace game {

GAME_REGISTER_COMPONENT(RelicChooseContainer);

void RelicChooseContainer::VisitFields(engine::FieldVisitor& v) {
    ContainerBase::VisitFields(v);
    v.Field("iconImage", iconImage);
    v.Field("contentText", contentText);
    v.Field("relicDataSO", relicDataSO);
    v.Field("canChoose", canChoose);
    v.Field("picked", picked);
}

void RelicChooseContainer::SetRelicDataSO(const std::shared_ptr<const RelicDataSO>& relic) {
    relicDataSO = relic;
    ShowContainer();
}

// Compares by record name, the same key ShowContainer passes in; without a save every relic counts
// as new.
bool RelicChooseContainer::PickedBefore(const std::string& key) {
    const GameFileManager* save = GameFileManager::Live();
    if (!save) return false;
    const auto& list = save->currentGameFile.pickedRelicList;
    return std::find(list.begin(), list.end(), key) != list.end();
}

void RelicChooseContainer::ShowContainer() {
    if (!relicDataSO) return;
    if (engine::ui::Image* icon = iconImage.Get()) icon->sprite = relicDataSO->relicIcon;
    if (engine::ui::Text* text = contentText.Get()) relicDataSO->ShownDescInto(text->text);
    picked = PickedBefore(relicDataSO->name);
    // A cell shown again (another relic) keeps no label of the one before.
    if (TextSingle* old = newLabel_.Get()) engine::World::Current().Destroy(old->gameObject());
    // Cleared before the two early returns below, so a relic already picked, or a label that could
    // not be made, leaves no reference to the destroyed one.
    newLabel_ = nullptr;
    if (picked) return;
    TextSingle* label = TextSingle::NewTextSingle();
    if (!label) return;
    newLabel_ = label;
    engine::GameObject* go = label->gameObject();
    go->SetParent(gameObject(), false);
    const engine::Vector2 size = engine::ui::RectTransform::PlacementOf(*gameObject()).size;
    // The label's width inside the cell, and its height clear of the ink of the top edge, above the
    // words.
    go->SetLocalPosition({0.32f * size.x, 0.3f * size.y, 0});
    // The offset above follows the cell's size (a 200 wide cell puts the label at x = 64), but
    // this scale is fixed.
    go->SetLocalScale({1.5f, 1.5f, 1.5f});
    label->SetSize(50);
    label->ShowText(Preferences::Text(kNewLabel, kNewLabelEN));
    label->SetColor({1, 0.92156863f, 0.015686275f, 1});
}

void RelicChooseContainer::Start() {
    StartCoroutine(EnableIE());
}

engine::Co RelicChooseContainer::EnableIE() {
    co_await engine::WaitRealSeconds(kEnableSeconds);
    canChoose = true;
}

void RelicChooseContainer::OnPointerDown() {
    // The base reaction runs even while the cell does not accept a choice yet.
    ContainerBase::OnPointerDown();
    if (!canChoose) return;
    if (RelicChoosePanel* panel = PanelOf<RelicChoosePanel>()) panel->ChooseContainer(this);
}

} // namespace game
