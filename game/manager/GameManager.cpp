#include "game/manager/GameManager.h"

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/manager/MoneyManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/TitleChecks.h"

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
}

void GameManager::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape) && !engine::Input::GetKeyDown(engine::Key::P)) return;
    if (CurrentScene() != "game") return;
    if (engine::Time::TimeScale() == 0)
        GameUnpause();
    else
        GamePause();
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
    // No upgrade panel exists yet to resume the game, so the time scale stays at 1 for now.
}

void GameManager::GetRelic() {
    if (const MonsterManager* mm = MonsterManager::instance.Get(); mm && mm->bossKilled) return;
    // No relic panel exists yet to resume the game, so the time scale stays at 1 for now.
}

void GameManager::GetBreathOverallUpgrade() {}

void GameManager::ActiveDemonMarks() {
    if (TempDataManager* tm = TempDataManager::instance.Get()) tm->ActiveDemonMarks();
}

void GameManager::GameWin() {
    Invoke("GameWinEvent", 2.5f);
}

void GameManager::GameWinEvent() {
    if (thisGameState == GameState::Win) return;
    thisGameState = GameState::Win;
    BankFeathersOnce();
}

void GameManager::GameLose() {
    if (thisGameState == GameState::Lose) return;
    thisGameState = GameState::Lose;
    BankFeathersOnce();
}

void GameManager::BankFeathersOnce() {
    // A lost run can still be won by bullets in flight (and the reverse); the catch is banked once.
    if (feathersBanked_) return;
    feathersBanked_ = true;
    if (MoneyManager* money = MoneyManager::instance.Get()) money->SaveFeather();
}

void GameManager::RestartGame() {
    gameTimer = 0;
    engine::World::Current().LoadScene("game");
    if (GameFileManager* save = GameFileManager::Live()) save->NewRound();
}

void GameManager::BackToTitle() {
    engine::World::Current().LoadScene("title");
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
