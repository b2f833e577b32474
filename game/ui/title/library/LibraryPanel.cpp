/*
 * Switches the library between its breath and relic tabs by activating one panel's object and
 * deactivating the other. The field thisPanelType is the only record of which is open: changing
 * tabs sets it, and ShowPanel redraws everything from it. A closed tab is hidden and not
 * destroyed, so its cells survive the switch.
 */
#include "game/ui/title/library/LibraryPanel.h"

#include "engine/GameObject.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/library/BreathLibraryPanel.h"
#include "game/ui/title/library/RelicLibraryPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(LibraryPanel);

namespace {
// Tints for the tab marks. The closed one halves red, green and blue but keeps alpha at 1, so it
// darkens without turning transparent.
constexpr engine::Color kOpenTab = {1, 1, 1, 1};
constexpr engine::Color kClosedTab = {0.5f, 0.5f, 0.5f, 1};
} // namespace

void LibraryPanel::VisitFields(engine::FieldVisitor& v) {
    v.Field("thisPanelType", thisPanelType);
    v.Field("breathLibraryPanel", breathLibraryPanel);
    v.Field("relicLibraryPanel", relicLibraryPanel);
    v.Field("breathMarkImage", breathMarkImage);
    v.Field("relicMarkImage", relicMarkImage);
}

void LibraryPanel::Start() {
    ShowPanel();
}

void LibraryPanel::ShowPanel() {
    BreathLibraryPanel* breath = breathLibraryPanel.Get();
    RelicLibraryPanel* relic = relicLibraryPanel.Get();
    // Both tabs are closed before one is opened, so the two are not left active together.
    // Redrawing the tab already open switches it off and on again.
    if (breath) breath->gameObject()->SetActive(false);
    if (relic) relic->gameObject()->SetActive(false);
    if (breathMarkImage) breathMarkImage->color = kClosedTab;
    if (relicMarkImage) relicMarkImage->color = kClosedTab;
    // A value that is neither Relic nor Breath leaves both panels closed and both marks grey.
    if (thisPanelType == PanelType::Relic) {
        if (relic) relic->gameObject()->SetActive(true);
        if (relicMarkImage) relicMarkImage->color = kOpenTab;
    } else if (thisPanelType == PanelType::Breath) {
        if (breath) breath->gameObject()->SetActive(true);
        if (breathMarkImage) breathMarkImage->color = kOpenTab;
    }
}

void LibraryPanel::BackButtonClick() {
    if (TitleCanvas* canvas = TitleCanvas::instance.Get()) canvas->BackToTitlePanel();
}

void LibraryPanel::ChangePanel(int index) {
    if (index == 0) thisPanelType = PanelType::Breath;
    if (index == 1) thisPanelType = PanelType::Relic;
    ShowPanel();
}

} // namespace game
