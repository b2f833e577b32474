#include "game/ui/title/TitleCanvas.h"

#include "engine/ContentStore.h"
#include "engine/World.h"
#include "engine/ui/FocusScope.h"
#include "game/manager/GameManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/TitleChecks.h"
#include "game/ui/title/OptionsPanel.h"
#include "game/ui/title/TitlePanel.h"
#include "game/ui/title/training/TrainingPanel.h"
#include "game/ui/title/upgradeTree/UpgradeTreePanel.h"
#include "game/ui/unlockNewStuff/UnlockNewStuffPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(TitleCanvas);

engine::Ref<TitleCanvas> TitleCanvas::instance;

namespace {
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& ref) {
    // An unset reference gives null, which lets the callers treat a screen missing from the scene
    // like any other.
    T* c = ref.Get();
    return c ? c->gameObject() : nullptr;
}
} // namespace

void TitleCanvas::VisitFields(engine::FieldVisitor& v) {
    v.Field("titlePanel", titlePanel);
    v.Field("upgradeTreePanel", upgradeTreePanel);
    v.Field("trainingPanel", trainingPanel);
    v.Field("libraryPanel", libraryPanel);
    v.Field("recordsPanel", recordsPanel);
}

void TitleCanvas::Awake() {
    instance = this;
    // Everything on the title moves through tweens and timed sequences (pop-ins, marks, fades), so
    // between them the window can wait for input instead of drawing the same frame again.
    engine::World::Current().idleWhenUntimed = true;
}

void TitleCanvas::StartButtonClick() {
    if (started_) return;
    GameManager* gm = GameManager::instance.Get();
    GameFileManager* save = GameFileManager::Live();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!gm || !save || !store) return;
    // A run without a character or a level would never end: settle the choice first, and start
    // nothing when no character or level can be played at all.
    if (!TitleChecks::SettleRunChoice(*save, *store)) return;
    // Set only after every check has passed, so a press that came to nothing can be repeated, and
    // before RestartGame, so that a press arriving during that call is already refused.
    started_ = true;
    gm->RestartGame();
}

void TitleCanvas::HideOtherPanels() {
    for (engine::GameObject* panel : {ObjectOf(titlePanel), ObjectOf(upgradeTreePanel),
                                      ObjectOf(trainingPanel), libraryPanel.Get(), recordsPanel.Get()})
        if (panel) panel->SetActive(false);
}

// Hides the requested screen along with the others first; a null `panel` therefore leaves none of
// the four active.
void TitleCanvas::Show(engine::GameObject* panel) {
    HideOtherPanels();
    if (panel) panel->SetActive(true);
}

void TitleCanvas::UpgradeButtonClick() {
    Show(ObjectOf(upgradeTreePanel));
    if (UpgradeTreePanel* tree = upgradeTreePanel.Get()) tree->RefreshPanel();
}

void TitleCanvas::UpgradePanelCloseButtonClick() {
    Show(ObjectOf(titlePanel));
    // Rebuilds the choosers from the save, so that changes made on the screen just left appear in
    // them.
    if (TitlePanel* title = titlePanel.Get()) title->RefreshPanels();
}

void TitleCanvas::TrainingButtonClick() {
    Show(ObjectOf(trainingPanel));
    ShowTrainingResult();
}

void TitleCanvas::LibraryButtonClick() {
    // Without a library screen the title panel stays rather than leaving an empty canvas.
    if (libraryPanel) Show(libraryPanel.Get());
}

void TitleCanvas::RecordsButtonClick() {
    if (recordsPanel) Show(recordsPanel.Get());
}

void TitleCanvas::OptionsButtonClick() {
    OptionsPanel::NewOptionsPanel(gameObject());
}

void TitleCanvas::ShowLanguage() {
    if (TitlePanel* title = titlePanel.Get()) title->RefreshPanels();
    // The training screen is redrawn even while hidden, as its texts would otherwise stay in the
    // old language.
    if (TrainingPanel* training = trainingPanel.Get()) training->ShowPanel();
}

bool TitleCanvas::AtRest() const {
    const TitlePanel* title = titlePanel.Get();
    if (!title || !title->gameObject()->ActiveInHierarchy()) return false;
    const auto* scope = title->GetComponent<engine::ui::FocusScope>();
    // Being active is not enough: a panel opened above with its own focus scope takes the top
    // place and makes this false. A title panel without a scope is judged by its active state
    // alone.
    return !scope || engine::ui::FocusScope::Top(engine::World::Current()) == scope;
}

void TitleCanvas::BackToTitlePanel() {
    UpgradePanelCloseButtonClick();
}

void TitleCanvas::ShowTrainingResult() {
    const GameFileManager* save = GameFileManager::Live();
    if (!save || save->currentGameFile.trainingResultList.empty()) return;
    // The open announcement already holds these results; a second copy could be confirmed twice.
    if (UnlockNewStuffPanel::IsOpen()) return;
    UnlockNewStuffPanel* panel = UnlockNewStuffPanel::NewUnlockNewStuffPanel();
    if (!panel) return;
    // The results are only read here; the save's list is left as it is.
    for (const std::string& key : save->currentGameFile.trainingResultList)
        panel->AddNewUpgradeDataSO(GetUpgradeDataSOByString(key));
}

// Searches the record folder in store order for an exact name and returns the first match, or null
// without a store or a match.
std::shared_ptr<const UpgradeDataSO> TitleCanvas::GetUpgradeDataSOByString(const std::string& name) {
    engine::ContentStore* store = engine::ContentStore::Current();
    if (!store) return nullptr;
    for (const auto& record : store->LoadAll<UpgradeDataSO>(UpgradeDataSO::kFolder))
        if (record->name == name) return record;
    return nullptr;
}

} // namespace game
