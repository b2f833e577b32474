#include "game/scenario/Scenario.h"

#include "engine/Input.h"

namespace game {

namespace {
std::filesystem::path ShippedContent() {
    return engine::ContentStore::FindRoot(nullptr);
}
} // namespace

Scenario::Scenario(std::filesystem::path contentRoot)
    : session_(contentRoot.empty() ? ShippedContent() : contentRoot), runner_(session_.GetWorld()) {
    // Input is process-wide: a scenario starts with nothing held, whatever ran before it.
    engine::Input::State() = {};
}

Scenario::~Scenario() = default;

bool Scenario::Load(const std::string& scene) {
    return World().LoadSceneNow(scene);
}

} // namespace game
