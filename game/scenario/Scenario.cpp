#include "game/scenario/Scenario.h"

#include "engine/Input.h"

namespace game {

namespace {
std::filesystem::path ShippedContent() {
    return engine::ContentStore::FindRoot(nullptr);
}
} // namespace

Scenario::Scenario(std::filesystem::path contentRoot)
    : content_(std::make_unique<engine::ContentStore>(contentRoot.empty() ? ShippedContent() : contentRoot)),
      world_(std::make_unique<engine::World>()), runner_(*world_),
      previousContent_(engine::ContentStore::Current()) {
    engine::ContentStore::SetCurrent(content_.get());
    // Input is process-wide: a scenario starts with nothing held, whatever ran before it.
    engine::Input::State() = {};
    world_->sceneLoader = [this](engine::World& w, const std::string& name) {
        return content_->BuildScene(w, name);
    };
}

Scenario::~Scenario() {
    world_.reset();
    engine::ContentStore::SetCurrent(previousContent_);
}

bool Scenario::Load(const std::string& scene) {
    return world_->LoadSceneNow(scene);
}

} // namespace game
