/*
 * Makes the session's stores current before the world is built and remembers the ones they
 * displace, so nested sessions must end in reverse order.
 */
#include "engine/Session.h"

namespace engine {

Session::Session(const std::filesystem::path& contentRoot,
                 const std::optional<std::filesystem::path>& dataFolder)
    : previousContent_(ContentStore::Current()), previousPrefs_(PrefStore::Current()),
      content_(std::make_unique<ContentStore>(contentRoot)) {
    if (dataFolder) {
        prefs_ = std::make_unique<PrefStore>(*dataFolder);
        PrefStore::SetCurrent(prefs_.get());
    }
    ContentStore::SetCurrent(content_.get());
    NewWorld();
}

World& Session::NewWorld() {
    // The old world is gone before the new one is made.
    world_.reset();
    world_ = std::make_unique<World>();
    // The raw store pointer stays good because the destructor drops the world before content_
    // goes.
    world_->sceneLoader = [store = content_.get()](World& w, const std::string& name) {
        return store->BuildScene(w, name);
    };
    return *world_;
}

Session::~Session() {
    world_.reset();
    ContentStore::SetCurrent(previousContent_);
    PrefStore::SetCurrent(previousPrefs_);
}

} // namespace engine
