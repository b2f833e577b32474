#pragma once
// The choice panels of a run (level-up upgrades, relics, overall upgrades) one at a time. Several
// can be asked for at once: pickups that level the player twice in one step, a relic token taken
// while the upgrade panel is open, the overall offer 0.25 s after a pick. Each request waits its
// turn; opening one pauses the game, and the game resumes only when no choice panel is left. A
// request with nothing to offer opens nothing and does not pause. While a panel is open, the pause
// key must not resume the game under it (AnyOpen()).
//
// The run's GameManager owns the queue. A choice panel tells it when it closes (PanelClosed).
// Headless runs, tests and benchmarks answer the panels with AutoChoose(), which presses a cell of
// the open panel through the event system, as a tap would, once the cell accepts presses.

#include "engine/GameObject.h"
#include "engine/LaunchOptions.h"
#include "game/ui/PanelBase.h"

#include <deque>
#include <string>
#include <vector>

namespace game {

class ContainerBase;

enum class ChoiceKind { Upgrade, Relic, BreathOverallUpgrade };

class ChoicePanelQueue {
public:
    // Opens the panel now (pausing the game) when no choice panel is open, else queues it.
    // breathKey: for an overall offer, the breath that reached its top level (its type is offered).
    void Request(ChoiceKind kind, std::string breathKey = {});
    // A choice panel has closed (after a pick or by its close button): the next waiting panel opens,
    // or, with none left, the game resumes. A panel that is not the open one changes nothing.
    void Closed(const PanelBase* panel);
    bool AnyOpen() const { return current_.Get() != nullptr; }
    // Back (Escape, a controller's B) on the open panel: closes it as its X does, where it has one.
    // An overall offer has none: it must be answered.
    void Skip();
    PanelBase* Current() const { return current_.Get(); }
    size_t Waiting() const { return pending_.size(); }
    // Presses one cell of the open panel that accepts presses: the first (top) one or a seeded
    // random one. Does nothing while the panel is still popping in, or closing, or for Off.
    void AutoChoose(engine::AutoChoose mode);

    // Tells the run's queue that `panel` closed; without a run manager the game simply resumes.
    static void PanelClosed(const PanelBase* panel);
    // The battle canvas that the choice panels open on; nullptr when the scene has none.
    static engine::GameObject* BattleCanvas();

private:
    struct Pending {
        ChoiceKind kind;
        std::string breathKey;
    };
    // Opens waiting requests in order until one has something to offer; false when none had.
    bool OpenNext();
    static PanelBase* Open(const Pending& request);

    std::deque<Pending> pending_;
    engine::Ref<PanelBase> current_;
    std::vector<ContainerBase*> cells_; // AutoChoose's, kept so that its every try allocates nothing
};

} // namespace game
