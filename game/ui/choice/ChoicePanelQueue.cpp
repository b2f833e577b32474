/*
 * Shows choice panels strictly one after another. Request appends to a first-in, first-out list,
 * and OpenNext takes from its front until Open returns a panel, which becomes current_ and pauses
 * the game. When that panel reports back through PanelClosed, Closed either opens the next one or
 * unpauses. AutoChoose answers the current panel by tapping one of its cells, so an automatic pick
 * takes the same path as a player's.
 */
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
#include "game/ui/choice/UpgradeContainer.h"

#include <algorithm>

#include <vector>

namespace game {

void ChoicePanelQueue::Request(ChoiceKind kind, std::string breathKey) {
    // The request goes through the list even when it can open at once, so there is one way to open
    // a panel. With a panel already open it just waits: Closed will reach it.
    pending_.push_back({kind, std::move(breathKey)});
    if (!AnyOpen()) OpenNext();
}

bool ChoicePanelQueue::OpenNext() {
    while (!pending_.empty()) {
        Pending next = std::move(pending_.front());
        // Taken off before Open is tried, so a request with nothing to offer is dropped and not
        // tried again. With a relic request that has no offer ahead of an upgrade request that has
        // one, a single call opens the upgrade panel.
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
        // Left empty, the key would make the panel offer upgrades for the register's latest
        // top-level breath, which need not be the one asked for.
        if (panel) panel->upgradeString = request.breathKey;
        return panel;
    }
    }
    return nullptr;
}

void ChoicePanelQueue::Closed(const PanelBase* panel) {
    if (!panel || current_.Get() != panel) return;
    // Cleared before OpenNext, which sets it only on success; if nothing opens, AnyOpen() is then
    // false.
    current_ = nullptr;
    // The game is not unpaused between two panels, so no game time slips in between them.
    if (OpenNext()) return;
    if (GameManager* gm = GameManager::instance.Get()) gm->GameUnpause();
}

void ChoicePanelQueue::Skip() {
    PanelBase* panel = current_.Get();
    // With no panel open both casts give null and nothing happens; an overall offer matches
    // neither cast.
    if (auto* upgrade = dynamic_cast<UpgradeChoosePanel*>(panel))
        upgrade->CloseButtonClick();
    else if (auto* relic = dynamic_cast<RelicChoosePanel*>(panel))
        relic->CloseButtonClick();
}

void ChoicePanelQueue::PanelClosed(const PanelBase* panel) {
    if (GameManager* gm = GameManager::instance.Get())
        gm->choicePanels.Closed(panel);
    else
        engine::Time::SetTimeScale(1);
}

namespace {

// How much the automatic player likes a cell: raising a breath it holds keeps its build focused,
// a new breath widens it, an element helps least. Relic and overall cells are all alike to it.
int PreferenceOf(const ContainerBase& cell) {
    const auto* upgrade = dynamic_cast<const UpgradeContainer*>(&cell);
    if (!upgrade || !upgrade->upgradeDataSO) return 0;
    if (upgrade->upgradeDataSO->thisUpgradeType != UpgradeType::Breath) return 1;
    // A level above 0 means the breath is already held.
    return UpgradeContainer::LevelOf(*upgrade->upgradeDataSO) > 0 ? 3 : 2;
}

} // namespace

void ChoicePanelQueue::AutoChoose(engine::AutoChoose mode) {
    if (mode != engine::AutoChoose::First && mode != engine::AutoChoose::Random &&
        mode != engine::AutoChoose::Prefer)
        return;
    PanelBase* panel = current_.Get();
    // A player presses what they can see: not a panel still popping in, nor one going away.
    if (!panel || panel->IsClosing() || panel->gameObject()->LocalScale().x < 1) return;
    std::vector<ContainerBase*>& cells = cells_;
    cells.clear();
    panel->gameObject()->GetComponentsInChildren(cells);
    // Cells still in their press delay drop out here; if that leaves none, this try does nothing
    // and a later call can pick.
    std::erase_if(cells,
                  [](const ContainerBase* c) { return !c->IsActiveAndEnabled() || !c->AcceptsPress(); });
    if (cells.empty()) return;
    if (mode == engine::AutoChoose::Prefer) {
        int best = 0;
        for (const ContainerBase* c : cells)
            best = std::max(best, PreferenceOf(*c));
        // Ties stay in: scores 3, 2, 2 leave one cell, while 2, 2, 2 leave all three for the
        // random pick below.
        std::erase_if(cells, [best](const ContainerBase* c) { return PreferenceOf(*c) < best; });
    }
    // First takes no number from the shared random source, so it does not shift later seeded
    // draws.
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
