#pragma once
// The state of one run: played, won or lost, how long it has lasted, pause by the global time
// scale, and the moves between the "title" and "game" scenes. One lives in each scene.

#include "engine/Component.h"

#include <string>

namespace game {

class GameManager : public engine::ComponentT<GameManager> {
public:
    GAME_COMPONENT(GameManager)

    enum class GameState : int32_t { Idle = 0, Win = 1, Lose = 2 };

    static engine::Ref<GameManager> instance;

    GameState thisGameState = GameState::Idle;
    float gameTimer = 0; // scaled seconds since the scene began or the last restart

    void GamePause();
    void GameUnpause();
    void PlayerLevelUp();
    void GetRelic();
    void GetBreathOverallUpgrade();
    void ActiveDemonMarks();
    void GameWin();
    void GameWinEvent();
    void GameLose();
    void RestartGame();
    void BackToTitle();
    std::string CurrentScene() const;
    void CheckTrainingResult();
    void CheckLostBreath();

    // True while the run is being played; everything that rides the road stops once it is over.
    static bool RunIsIdle();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    // The pause keys open and close the pause panel of the battle scene.
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(GameManager, GameWinEvent))
};

} // namespace game
