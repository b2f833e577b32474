#include "game/ui/choice/ChoicePanelQueue.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/manager/GameManager.h"
#include "game/ui/ContainerBase.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/PanelBase.h"
#include "game/ui/choice/BreathOverallUpgradePanel.h"
#include "game/ui/choice/RelicChoosePanel.h"
#include "game/ui/choice/UpgradeChoosePanel.h"

#include <vector>

namespace game {

void ChoicePanelQueue::Request(ChoiceKind kind, std::string breathKey) {
    pending_.push_back({kind, std::move(breathKey)});
    if (!AnyOpen()) OpenNext();
}

bool ChoicePanelQueue::OpenNext() {
    while (!pending_.empty()) {
        Pending next = std::move(pending_.front());
        pending_.pop_front();
        if (PanelBase* panel = Open(next)) {
            current_ = panel;
            if (GameManager* gm = GameManager::instance.Get()) gm->GamePause();
            return true;
        }
    }
    return false;
}

PanelBase* ChoicePanelQueue::Open(const Pending& request) {
    switch (request.kind) {
    case ChoiceKind::Upgrade:
        return UpgradeChoosePanel::HasOffer() ? UpgradeChoosePanel::NewUpgradeChoosePanel() : nullptr;
    case ChoiceKind::Relic:
        return RelicChoosePanel::HasOffer() ? RelicChoosePanel::NewRelicChoosePanel() : nullptr;
    case ChoiceKind::BreathOverallUpgrade: {
        // Nothing to offer (no records for the type) would leave a paused panel without a way out.
        if (!BreathOverallUpgradePanel::HasOffer(request.breathKey)) return nullptr;
        BreathOverallUpgradePanel* panel = BreathOverallUpgradePanel::NewBreathOverallUpgradePanel();
        if (panel) panel->upgradeString = request.breathKey;
        return panel;
    }
    }
    return nullptr;
}

void ChoicePanelQueue::Closed(const PanelBase* panel) {
    if (!panel || current_.Get() != panel) return;
    current_ = nullptr;
    if (OpenNext()) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->GameUnpause();
}

void ChoicePanelQueue::PanelClosed(const PanelBase* panel) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->choicePanels.Closed(panel);
    else
        engine::Time::SetTimeScale(1);
}

void ChoicePanelQueue::AutoChoose(engine::AutoChoose mode) {
    if (mode != engine::AutoChoose::First && mode != engine::AutoChoose::Random) return;
    PanelBase* panel = current_.Get();
    // A player presses what they can see: not a panel still popping in, nor one going away.
    if (!panel || panel->IsClosing() || panel->gameObject()->localScale.x < 1) return;
    std::vector<ContainerBase*> cells;
    panel->gameObject()->GetComponentsInChildren(cells);
    std::erase_if(cells,
                  [](const ContainerBase* c) { return !c->IsActiveAndEnabled() || !c->AcceptsPress(); });
    if (cells.empty()) return;
    const int pick =
        mode == engine::AutoChoose::First ? 0 : engine::Random::Range(0, static_cast<int>(cells.size()));
    engine::GameObject* cell = cells[static_cast<size_t>(pick)]->gameObject();
    engine::ui::EventSystem::Tap(engine::ui::EventSystem::kNavigationPointerId,
                                 engine::ui::RectTransform::PlacementOf(*cell).CenterPoint());
}

engine::GameObject* ChoicePanelQueue::BattleCanvas() {
    return GameCanvas::Parent();
}

} // namespace game
