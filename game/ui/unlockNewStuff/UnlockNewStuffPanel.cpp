/*
 * Works through three lists of earned entries, showing one cell at a time. The creator gets a
 * panel from NewUnlockNewStuffPanel and fills the lists through the Add methods; Start then calls
 * CheckIfNewStuff, which puts up a cell for the next entry. Pressing the cell's button leads to
 * NewStuffContainerConfirm, which takes the entry off its list, applies it to the save and calls
 * CheckIfNewStuff again. With the lists empty the panel fades out.
 */
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "game/save/GameFileManager.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/TitleCells.h"
#include "game/ui/unlockNewStuff/NewStuffContainer.h"
#include "game/util/Prefabs.h"

namespace game {

GAME_REGISTER_COMPONENT(UnlockNewStuffPanel);

engine::Ref<UnlockNewStuffPanel> UnlockNewStuffPanel::instance;

void UnlockNewStuffPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("newStuffContainerPrefab", newStuffContainerPrefab);
    v.Field("titleText", titleText);
}

void UnlockNewStuffPanel::Awake() {
    instance = this;
}

void UnlockNewStuffPanel::OnDestroy() {
    // A closing panel can still exist when its successor opens and takes over instance; clearing
    // it unconditionally would lose the open one.
    if (instance.Get() == this) instance = nullptr;
}

bool UnlockNewStuffPanel::IsOpen() {
    const UnlockNewStuffPanel* panel = instance.Get();
    return panel && !panel->IsClosing();
}

UnlockNewStuffPanel* UnlockNewStuffPanel::NewUnlockNewStuffPanel() {
    // A panel already fading out is not reused: CheckIfNewStuff does nothing on it, so new entries
    // would never show.
    if (IsOpen()) return instance.Get();
    engine::World& world = engine::World::Current();
    engine::GameObject* parent = nullptr;
    if (world.SceneName() == "title") {
        if (TitleCanvas* canvas = TitleCanvas::instance.Get()) parent = canvas->gameObject();
    } else {
        parent = GameCanvas::Parent();
    }
    UnlockNewStuffPanel* panel = Prefabs::Clone<UnlockNewStuffPanel>("Prefab/UI/unlockNewStuffPanel", parent);
    if (panel) panel->gameObject()->SetLocalPosition({0, 0, 0});
    return panel;
}

void UnlockNewStuffPanel::AddNewUnlockCharacter(std::shared_ptr<const CharacterDataSO> record) {
    if (!record) return;
    // Copied, not moved: the loop below still reads record.
    unlockCharacterDataSOList.push_back(record);
    // Each breath listed in the character's record becomes an entry of its own; a key that yields
    // no record is skipped.
    for (const std::string& key : record->baseUnlockBreathList)
        AddNewUpgradeDataSO(GetUpgradeDataSOByString(key));
}

void UnlockNewStuffPanel::AddNewUnlockLevel(std::shared_ptr<const LevelDataSO> record) {
    if (record) unlockLevelDataSOList.push_back(std::move(record));
}

void UnlockNewStuffPanel::AddNewUpgradeDataSO(std::shared_ptr<const UpgradeDataSO> record) {
    if (record) unlockUpgradeDataSOList.push_back(std::move(record));
}

std::shared_ptr<const UpgradeDataSO> UnlockNewStuffPanel::GetUpgradeDataSOByString(const std::string& key) {
    engine::ContentStore* store = engine::ContentStore::Current();
    return store ? store->Load<UpgradeDataSO>(std::string(UpgradeDataSO::kFolder) + "/" + key) : nullptr;
}

void UnlockNewStuffPanel::Start() {
    if (NewStuffContainer* prefab = newStuffContainerPrefab.Get()) prefab->gameObject()->SetActive(false);
    CheckIfNewStuff();
}

void UnlockNewStuffPanel::CheckIfNewStuff() {
    if (IsClosing()) return;
    NewStuffContainer* prefab = newStuffContainerPrefab.Get();
    const char* title = nullptr;
    // Characters go before levels and levels before breaths, whatever the order of adding: a
    // character added while breaths are being shown comes up next.
    if (!unlockCharacterDataSOList.empty())
        title = kCharacterTitle;
    else if (!unlockLevelDataSOList.empty())
        title = kLevelTitle;
    else if (!unlockUpgradeDataSOList.empty())
        title = kBreathTitle;
    // Nothing left, or no template to show it with: either way the panel closes.
    if (!title || !prefab) {
        FadeOut();
        return;
    }
    engine::GameObject* go =
        engine::World::Current().Instantiate(prefab->gameObject(), prefab->gameObject()->Parent());
    go->SetActive(true);
    NewStuffContainer* cell = go->GetComponent<NewStuffContainer>();
    // title points to one of the three constants, so comparing pointers is enough to tell the
    // kind.
    if (title == kCharacterTitle)
        cell->SetCharacterDataSO(unlockCharacterDataSOList.front());
    else if (title == kLevelTitle)
        cell->SetLevelDataSO(unlockLevelDataSOList.front());
    else
        cell->SetUpgradeDataSO(unlockUpgradeDataSOList.front());
    current_ = cell;
    if (engine::ui::Text* t = titleText.Get())
        t->text = TitleCells::Say(title, title == kCharacterTitle ? "New character"
                                         : title == kLevelTitle   ? "New level"
                                                                  : "Training done: a new breath");
    // Return or a controller's A confirms at once: the only thing to do here is to confirm.
    if (auto* scope = GetComponent<engine::ui::FocusScope>()) scope->Focus(cell->confirmButton.Get());
}

void UnlockNewStuffPanel::NewStuffContainerConfirm(NewStuffContainer* newStuffContainer) {
    // Only the cell this panel shows now may move it on.
    if (!newStuffContainer || newStuffContainer != current_.Get() || IsClosing()) return;
    GameFileManager* save = GameFileManager::Live();
    // Matches by shared pointer and drops one entry only, so a record queued twice is announced
    // twice.
    auto removeFirst = [](auto& list, const auto& record) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == record) {
                list.erase(it);
                return;
            }
    };
    if (auto character = newStuffContainer->characterDataSO) {
        removeFirst(unlockCharacterDataSOList, character);
        // Without a live save the entry has still left its list, so the panel moves on.
        if (save) save->UnlockNewCharacter(character->name);
    }
    if (auto level = newStuffContainer->levelDataSO) {
        removeFirst(unlockLevelDataSOList, level);
        if (save) save->UnlockNewLevel(level->name);
    }
    if (auto breath = newStuffContainer->upgradeDataSO) {
        removeFirst(unlockUpgradeDataSOList, breath);
        if (save) save->CheckTrainingResult(breath->name);
    }
    // Cleared before looking for the next entry, so that CurrentContainer returns null when none
    // follows.
    current_ = nullptr;
    engine::World::Current().Destroy(newStuffContainer->gameObject());
    CheckIfNewStuff();
}

NewStuffContainer* UnlockNewStuffPanel::CurrentContainer() const {
    return current_.Get();
}

// Fades the panel out without confirming, so entries still listed are not applied to the save.
void UnlockNewStuffPanel::AllChecked() {
    FadeOut();
}

} // namespace game
