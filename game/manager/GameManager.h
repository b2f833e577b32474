#pragma once
// The state of one run: played, won or lost, how long it has lasted, pause by the global time
// scale, and the moves between the "title" and "game" scenes. One lives in each scene.

#include "engine/Component.h"
#include "game/manager/RunStats.h"
#include "game/ui/choice/ChoicePanelQueue.h"

#include <string>

namespace game {

class GameManager : public engine::ComponentT<GameManager> {
public:
    GAME_COMPONENT(GameManager)

    enum class GameState : int32_t { Idle = 0, Win = 1, Lose = 2 };

    static engine::Ref<GameManager> instance;

    GameState thisGameState = GameState::Idle;
    float gameTimer = 0; // scaled seconds since the scene began or the last restart
    // The run's choice panels, one at a time; the game resumes when none is left.
    ChoicePanelQueue choicePanels;
    // What each breath dealt in this run, for the settlement.
    RunStats runStats;

    void GamePause();
    void GameUnpause();
    void PlayerLevelUp();
    void GetRelic();
    // The overall offer for the type of the breath `breathKey` (empty: the breath that last
    // reached its top level).
    void GetBreathOverallUpgrade(const std::string& breathKey = {});
    void ActiveDemonMarks();
    void GameWin();
    void GameWinEvent();
    void GameLose();
    // The level cannot be won for missing content: the run ends as lost (nothing to bank) and the
    // reason is logged and shown (SaveProblemPanel::ReportContentProblem).
    void EndForMissingContent(const std::string& why);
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
    // The pause keys open and close the pause panel of the battle scene, except under a choice
    // panel; runs without a player answer the choice panels here.
    void Update() override;
    void VisitFields(engine::FieldVisitor& v) override;

    GAME_OPERATIONS(GAME_OP(GameManager, GameWinEvent))
};

} // namespace game
