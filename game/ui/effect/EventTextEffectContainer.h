#pragma once
// The banner that announces an event of the run (the demon marks), closing itself after three
// seconds of game time.

#include "engine/Component.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

namespace game {

class EventTextEffectContainer : public PanelBase {
public:
    GAME_COMPONENT(EventTextEffectContainer)

    static constexpr float kShowSeconds = 3;

    engine::Ref<engine::ui::Text> contentText;

    // A clone of "Prefab/UI/eventTextEffectContainer" on the battle canvas.
    static EventTextEffectContainer* NewEventTextEffectContainer();

    void ShowText(const std::string& text);

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co CloseIE();
};

} // namespace game
