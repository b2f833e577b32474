#include "game/manager/GameManager.h"

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/BgmManager.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/RunRecords.h"
#include "game/save/TitleChecks.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/SaveProblemPanel.h"
#include "game/ui/pause/GameLosePanel.h"
#include "game/ui/pause/GameWinPanel.h"
#include "game/ui/pause/PausePanel.h"

namespace game {

GAME_REGISTER_COMPONENT(GameManager);

engine::Ref<GameManager> GameManager::instance;

void GameManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("thisGameState", thisGameState);
    v.Field("gameTimer", gameTimer);
}

void GameManager::Awake() {
    instance = this;
}

void GameManager::Start() {
    const std::string scene = CurrentScene();
    if (scene == "title") {
        CheckTrainingResult();
        CheckLostBreath();
    }
    if (BgmManager* bgm = BgmManager::Live()) {
        if (scene == "title") bgm->PlayTitleBgm();
        if (scene == "game") bgm->PlayFightBgm();
    }
}

void GameManager::Update() {
    choicePanels.AutoChoose(engine::LaunchOptions::Current().autoChoose);
    // A fight left for another window waits under the pause panel, so coming back does not drop
    // the player into the crowd before their hand is on the keys; they resume with its button.
    if (engine::Input::GetKeyDown(engine::Key::Away)) {
        if (GameCanvas* canvas = GameCanvas::instance.Get()) canvas->PauseButtonClick();
        return;
    }
    // Escape, P and the controller's Start (which arrives as Escape) open the pause panel, and on
    // the open panel they mean resume. Under a choice panel they never pause (resuming would run
    // the game under it): Escape and B there close the panel as its X does, and the same press
    // opens nothing else.
    if (choicePanels.AnyOpen()) {
        if (engine::Input::GetKeyDown(engine::Key::Escape) || engine::Input::GetKeyDown(engine::Key::PadB))
            choicePanels.Skip();
        return;
    }
    if (!engine::Input::GetKeyDown(engine::Key::Escape) && !engine::Input::GetKeyDown(engine::Key::P)) return;
    if (PausePanel* open = PausePanel::instance.Get())
        open->ResumeButtonClick();
    else if (GameCanvas* canvas = GameCanvas::instance.Get())
        canvas->PauseButtonClick();
}

void GameManager::FixedUpdate() {
    gameTimer += engine::Time::DeltaTime();
}

bool GameManager::RunIsIdle() {
    GameManager* gm = instance.Get();
    return !gm || gm->thisGameState == GameState::Idle;
}

void GameManager::GamePause() {
    engine::Time::SetTimeScale(0);
}
void GameManager::GameUnpause() {
    engine::Time::SetTimeScale(1);
}

void GameManager::PlayerLevelUp() {
    if (const MonsterManager* mm = MonsterManager::instance.Get(); mm && mm->bossKilled) return;
    if (thisGameState != GameState::Idle) return;
    choicePanels.Request(ChoiceKind::Upgrade);
}

void GameManager::GetRelic() {
    if (const MonsterManager* mm = MonsterManager::instance.Get(); mm && mm->bossKilled) return;
    choicePanels.Request(ChoiceKind::Relic);
}

void GameManager::GetBreathOverallUpgrade(const std::string& breathKey) {
    choicePanels.Request(ChoiceKind::BreathOverallUpgrade, breathKey);
}

void GameManager::ActiveDemonMarks() {
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->ActiveDemonMarks();
}

void GameManager::GameWin() {
    Invoke("GameWinEvent", 2.5f);
}

// The first end is final: bullets still in flight can kill the last monster after the player has
// died, and the player can die during the 2.5 s before a win shows. Neither turns the run over,
// opens a second end panel, grants a level's unlocks after a death or banks the catch again.
void GameManager::GameWinEvent() {
    if (thisGameState != GameState::Idle) return;
    thisGameState = GameState::Win;
    RunRecords::RunEnded(true);
    GameWinPanel::NewGameWinPanel();
    if (BgmManager* bgm = BgmManager::Live()) bgm->StopBgm();
    if (MoneyManager* money = MoneyManager::instance.Get()) money->SaveFeather();
}

void GameManager::GameLose() {
    if (thisGameState != GameState::Idle) return;
    thisGameState = GameState::Lose;
    RunRecords::RunEnded(false);
    GameLosePanel::NewGameLosePanel();
    if (MoneyManager* money = MoneyManager::instance.Get()) money->SaveFeather();
    if (BgmManager* bgm = BgmManager::Live()) bgm->StopBgm();
}

void GameManager::EndForMissingContent(const std::string& why) {
    SaveProblemPanel::ReportContentProblem(why);
    GameLose();
}

// While a scene change is under way, further requests are turned away: a double press on a
// restart button would otherwise load twice and count two rounds.
void GameManager::RestartGame() {
    if (SceneChangeLogic::Changing()) return;
    gameTimer = 0;
    if (BgmManager* bgm = BgmManager::Live()) bgm->PlayFightBgm();
    SceneChangeLogic::NewSceneChangeLogic()->SetTargetScene("game");
    if (GameFileManager* save = GameFileManager::Live()) save->NewRound();
}

void GameManager::BackToTitle() {
    if (SceneChangeLogic::Changing()) return;
    if (BgmManager* bgm = BgmManager::Live()) bgm->PlayTitleBgm();
    SceneChangeLogic::NewSceneChangeLogic()->SetTargetScene("title");
}

std::string GameManager::CurrentScene() const {
    return engine::World::Current().SceneName();
}

void GameManager::CheckTrainingResult() {
    GameFileManager* save = GameFileManager::Live();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (save && store) TitleChecks::CheckTrainingResult(*save, *store);
}

void GameManager::CheckLostBreath() {
    GameFileManager* save = GameFileManager::Live();
    engine::ContentStore* store = engine::ContentStore::Current();
    if (save && store) TitleChecks::CheckLostBreath(*save, *store);
}

} // namespace game
