#include "game/logic/SceneChangeLogic.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/logic/SceneChangeCanvas.h"
#include "game/scenario/RunSummary.h"
#include "game/ui/SaveProblemPanel.h"

namespace game {

GAME_REGISTER_COMPONENT(SceneChangeLogic);

namespace {
engine::Ref<SceneChangeLogic> running;
} // namespace

void SceneChangeLogic::VisitFields(engine::FieldVisitor& v) {
    v.Field("targetSceneName", targetSceneName);
}

SceneChangeLogic* SceneChangeLogic::NewSceneChangeLogic() {
    engine::World& world = engine::World::Current();
    engine::GameObject* go = world.CreateGameObject("scene change logic");
    world.DontDestroyOnLoad(go);
    SceneChangeLogic* logic = go->AddComponent<SceneChangeLogic>();
    running = logic;
    return logic;
}

bool SceneChangeLogic::Changing() {
    return static_cast<bool>(running);
}

SceneChangeLogic* SceneChangeLogic::NewAfterLoad() {
    if (SceneChangeCanvas* mask = SceneChangeCanvas::EnsureInstance()) mask->Cover();
    SceneChangeLogic* logic = NewSceneChangeLogic();
    // Started now rather than at its Start: its wait counts from the load, on the clocks as they
    // stand, as the wait of a change that made the load itself.
    logic->afterLoad_ = true;
    logic->StartCoroutine(logic->OpenIE());
    return logic;
}

void SceneChangeLogic::Start() {
    if (afterLoad_) return;
    StartCoroutine(SceneChangeIE());
}

engine::Co SceneChangeLogic::SceneChangeIE() {
    if (SceneChangeCanvas* mask = SceneChangeCanvas::EnsureInstance()) mask->MaskIn();
    co_await engine::WaitRealSeconds(kStepSeconds);
    // The time scale outlives the scene: a change made from a pause, a choice or the boss's slow
    // motion must not start the next scene paused or slowed.
    engine::Time::SetTimeScale(1);
    RememberRunSummary(); // the run's counters go with the scene
    engine::World::Current().LoadScene(targetSceneName);
    co_await engine::WaitRealSeconds(kStepSeconds);
    // A scene the content lacks leaves an empty world: the title comes back with the reason (and
    // a headless run ends on it). Without the title either, there is nothing to go back to.
    if (engine::World::Current().SceneLoadFailed() && targetSceneName != "title") {
        SaveProblemPanel::ReportContentProblem("the scene '" + targetSceneName + "' is not in the content");
        engine::World::Current().LoadScene("title");
        co_await engine::WaitRealSeconds(kStepSeconds);
    }
    if (SceneChangeCanvas* mask = SceneChangeCanvas::instance.Get()) mask->MaskOut();
    co_await engine::WaitRealSeconds(kStepSeconds);
    engine::World::Current().Destroy(gameObject());
}

engine::Co SceneChangeLogic::OpenIE() {
    co_await engine::WaitRealSeconds(kStepSeconds);
    if (SceneChangeCanvas* mask = SceneChangeCanvas::instance.Get()) mask->MaskOut();
    co_await engine::WaitRealSeconds(kStepSeconds);
    engine::World::Current().Destroy(gameObject());
}

} // namespace game
