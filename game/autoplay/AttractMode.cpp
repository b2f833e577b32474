#include "game/autoplay/AttractMode.h"

#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/GameManager.h"
#include "game/save/GameFileManager.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/util/Prefabs.h"

#include <random>
#include <system_error>

namespace game {

namespace {

// A copy of every stored text of the player's folder, so the demo starts from the player's own
// save and settings and writes only the copy.
std::filesystem::path CopyOfFolder(const std::filesystem::path& from) {
    std::random_device device;
    std::filesystem::path to =
        std::filesystem::temp_directory_path() / ("breathroad-attract-" + std::to_string(device()));
    std::error_code ec;
    std::filesystem::create_directories(to, ec);
    for (const auto& e : std::filesystem::directory_iterator(from, ec))
        if (e.is_regular_file(ec)) std::filesystem::copy_file(e.path(), to / e.path().filename(), ec);
    return to;
}

} // namespace

AttractMode::~AttractMode() {
    if (playing_) {
        engine::PrefStore::SetCurrent(playerStore_);
        engine::LaunchOptions::Current().autoChoose = playerChoose_;
    }
    std::error_code ec;
    if (!scratchFolder_.empty()) std::filesystem::remove_all(scratchFolder_, ec);
}

void AttractMode::Frame(engine::InputState& state, bool personActed, float realSeconds) {
    const std::string scene = engine::World::Current().SceneName();
    if (!playing_) {
        // Only the bare title waits for a demo: a player reading the tree, the library or an
        // announcement is still there.
        const TitleCanvas* title = TitleCanvas::instance.Get();
        const bool waiting = scene == "title" && !SceneChangeLogic::Changing() && title && title->AtRest();
        idle_ = waiting && !personActed ? idle_ + realSeconds : 0;
        if (idle_ >= kIdleSeconds) Enter();
        return;
    }
    if (scene != "game" || SceneChangeLogic::Changing()) return; // the mask is on its way
    if (personActed) {
        Leave();
        return;
    }
    if (!caption_.Get()) caption_ = Prefabs::Clone("Prefab/UI/attractCaption");
    ended_ = GameManager::RunIsIdle() ? 0 : ended_ + realSeconds;
    if (ended_ >= kEndedSeconds) {
        Leave();
        return;
    }
    // The demo is no fight of the player's: leaving the window does not pause it.
    state.pressed[static_cast<int>(engine::Key::Away)] = false;
    autoplay_.Fill(state);
}

void AttractMode::Enter() {
    TitleCanvas* title = TitleCanvas::instance.Get();
    playerStore_ = engine::PrefStore::Current();
    if (!title || !playerStore_) return; // without a save folder there is nothing to keep apart
    idle_ = 0;
    ended_ = 0;
    scratchFolder_ = CopyOfFolder(playerStore_->Folder());
    scratch_ = std::make_unique<engine::PrefStore>(scratchFolder_);
    engine::PrefStore::SetCurrent(scratch_.get());
    playing_ = true;
    // The demo's level-ups are answered as the automatic player likes; a person's run waits for them.
    playerChoose_ = engine::LaunchOptions::Current().autoChoose;
    engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Prefer;
    title->StartButtonClick(); // as a player pressing Start would
}

void AttractMode::Leave() {
    // The demo stops where it stands, so nothing of it is banked on the way out; the player's own
    // record is read back before the title draws from it.
    engine::Time::SetTimeScale(0);
    engine::PrefStore::SetCurrent(playerStore_);
    if (GameFileManager* save = GameFileManager::Live()) save->LoadGameFile();
    engine::LaunchOptions::Current().autoChoose = playerChoose_;
    playing_ = false;
    idle_ = 0;
    if (GameManager* gm = GameManager::instance.Get()) gm->BackToTitle();
    scratch_.reset();
    std::error_code ec;
    std::filesystem::remove_all(scratchFolder_, ec);
    scratchFolder_.clear();
}

} // namespace game
