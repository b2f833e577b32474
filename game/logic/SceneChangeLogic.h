#pragma once
// One change of scene behind the mask, in real seconds so that a pause or a slow motion does not
// stretch it: cover for 0.5 s, load, wait 0.5 s, uncover for 0.5 s, then remove itself. The driver
// survives the load it makes. While one runs, the run state turns further changes away.

#include "engine/Component.h"

#include <string>

namespace game {

class SceneChangeLogic : public engine::Component {
public:
    GAME_COMPONENT(SceneChangeLogic)

    std::string targetSceneName;

    static constexpr float kStepSeconds = 0.5f;

    // A new object "scene change logic" that survives scene loads; the caller sets the target
    // before the frame ends.
    static SceneChangeLogic* NewSceneChangeLogic();
    // True from a change's request until its mask has opened again.
    static bool Changing();
    // A change whose scene has just loaded, behind a mask already closed: what a run continued in a
    // new world finds as it starts, as a run started from the title did. The caller loads the
    // scene right after; the mask opens 0.5 s later as ever.
    static SceneChangeLogic* NewAfterLoad();

    void SetTargetScene(const std::string& name) { targetSceneName = name; }

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Co SceneChangeIE();
    // The second half of SceneChangeIE, for NewAfterLoad.
    engine::Co OpenIE();
    bool afterLoad_ = false;
};

} // namespace game
