#pragma once
// The one way a run is set up, shared by the game's main, the test scenarios and the benchmarks: a
// content store, a preference store when a data folder is given, and a world whose scenes are built
// from that content, all made current in the context (engine/Context.h) for the session's life.
// On the way out the world goes first and the previous stores come back.

#include "engine/ContentStore.h"
#include "engine/PrefStore.h"
#include "engine/World.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

class Session {
public:
    // dataFolder empty: the preference store in place stays (none in most tests).
    explicit Session(const std::filesystem::path& contentRoot,
                     const std::optional<std::filesystem::path>& dataFolder = std::nullopt);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    World& GetWorld() { return *world_; }
    // Puts a new, empty world in place of the current one, whose objects all go (a kept run is
    // continued in a world of its own). Never from inside the world's frame.
    World& NewWorld();
    ContentStore& Content() { return *content_; }
    // The session's own preference store; nullptr without a data folder.
    PrefStore* Prefs() { return prefs_.get(); }

private:
    ContentStore* previousContent_;
    PrefStore* previousPrefs_;
    std::unique_ptr<ContentStore> content_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<World> world_;
};

} // namespace engine
