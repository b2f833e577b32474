#pragma once
// The mask that covers the screen while one scene gives way to the next. Made once for the whole
// application: every scene may carry its own copy, and a copy made while one exists removes itself,
// so the first one serves the whole process. The screen starts covered and opens over 0.5 s.

#include "engine/Component.h"
#include "engine/ui/Image.h"

namespace game {

class SceneChangeCanvas : public engine::Component {
public:
    GAME_COMPONENT(SceneChangeCanvas)

    static engine::Ref<SceneChangeCanvas> instance;

    // Only its rectangle's size is animated; anchored at the right edge, so it rolls away rightwards.
    engine::Ref<engine::ui::Image> maskImage;

    static constexpr engine::Vector2 kCoveredAtStart{3000, 2200};
    static constexpr engine::Vector2 kCovered{3000, 4000};
    static constexpr engine::Vector2 kOpen{0, 4000};
    static constexpr float kTweenSeconds = 0.5f;

    void MaskIn();
    void MaskOut();
    void FastIn();
    // Closed at once, as at the end of MaskIn.
    void Cover();
    // True while any part of the mask is on screen; the mask then takes every press.
    bool Covering() const;

    // A scene that carries no copy still gets its mask, cloned from "Prefab/UI/sceneChangeCanvas".
    static SceneChangeCanvas* EnsureInstance();

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void TweenTo(engine::Vector2 size);
};

} // namespace game
