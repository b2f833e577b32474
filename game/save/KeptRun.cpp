#include "game/save/KeptRun.h"

#include "engine/Input.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/replay/FrameDriver.h"
#include "engine/replay/ReplaySession.h"
#include "game/logic/SceneChangeCanvas.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/GameManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/Preferences.h"
#include "game/save/RunRecords.h"
#include "game/ui/title/KeptRunPanel.h"

#include <cstring>
#include <fstream>

namespace game {

namespace {

KeptRun* active = nullptr;

bool SameStart(const engine::RunStart& a, const engine::RunStart& b) {
    const engine::TimeState &x = a.time, &y = b.time;
    auto same = [](const auto& p, const auto& q) { return std::memcmp(&p, &q, sizeof p) == 0; };
    return std::memcmp(a.random, b.random, sizeof a.random) == 0 && a.sceneChange == b.sceneChange &&
           same(x.timeScale, y.timeScale) && same(x.deltaTime, y.deltaTime) &&
           same(x.unscaledDeltaTime, y.unscaledDeltaTime) && same(x.time, y.time) &&
           same(x.unscaledTime, y.unscaledTime) && same(x.fixedTime, y.fixedTime) &&
           same(x.accumulator, y.accumulator) && x.frameCount == y.frameCount &&
           x.fixedStepCount == y.fixedStepCount && x.startPasses == y.startPasses;
}

// Writes atomically, so an interrupted write never leaves half a recording under the name.
bool WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

} // namespace

KeptRun::KeptRun(engine::FrameDriver& driver, engine::PrefStore* store, Settings settings)
    : driver_(driver), store_(store), settings_(std::move(settings)) {
    active = this;
    // A best run is kept with the recording of the player's run, up to the frame that ended it.
    RunRecords::playersRun = [this]() { return recorder_ && store_; };
}

KeptRun::~KeptRun() {
    if (driver_.Recorder() == recorder_.get()) driver_.Record(nullptr);
    if (active == this) {
        active = nullptr;
        RunRecords::playersRun = nullptr;
    }
}

KeptRun* KeptRun::Active() {
    return active;
}

void KeptRun::Attach(engine::World& world) {
    // Every scene load passes here first: the run that was recording ends, and the game scene
    // begins one, with the world caught as it stands before the scene's objects make their draws.
    auto inner = world.sceneLoader;
    world.sceneLoader = [this, inner](engine::World& w, const std::string& name) {
        if (recorder_) End();
        if (name == "game") Begin(w);
        const bool built = inner ? inner(w, name) : false;
        if (built && name == "title") Offer();
        return built;
    };
}

void KeptRun::Offer() {
    if (!store_ || (skip && skip())) return;
    std::string notice;
    std::optional<engine::ReplayReadResult> run = Find(*store_, settings_.contentDigest, notice);
    if (!notice.empty()) {
        engine::LogError(notice);
        // The player hears of it in the window too, with the save's own notices.
        if (GameFileManager* save = GameFileManager::Live()) {
            std::string& line = save->recoveryNotice;
            line +=
                (line.empty() ? "" : "\n") +
                (run ? Preferences::Text("上一局的录像已损坏：从五秒前存下的地方继续",
                                         "The last run's recording was damaged: it goes on from the keep "
                                         "five seconds before")
                     : Preferences::Text("上一局的录像无法继续，已另存在存档旁",
                                         "The last run's recording cannot be continued; it was kept aside "
                                         "beside the save"));
        }
    }
    if (run) KeptRunPanel::NewKeptRunPanel(run->header, run->frames);
}

void KeptRun::LetGo() {
    if (store_) Abandon(*store_);
}

engine::ReplayHeader KeptRun::Capture(const engine::World& world) const {
    engine::ReplayHeader h;
    h.contentDigest = settings_.contentDigest;
    h.seed = settings_.seed;
    h.scene = "game";
    if (engine::PrefStore* prefs = engine::PrefStore::Current()) {
        h.saveText = prefs->GetString(GameFileManager::kPrefKey).value_or("");
        h.preferencesText = prefs->GetString(Preferences::kPrefKey).value_or("");
    }
    std::string ignored;
    if (auto save = engine::ParseJson(h.saveText, "save", ignored)) {
        h.character = engine::JsonTextOr(*save, "currentCharacter");
        h.level = engine::JsonTextOr(*save, "currentLevel");
    }
    h.debugSwitches = settings_.debugSwitches;
    h.breaths = settings_.breaths;
    h.autoChoose = settings_.autoChoose;
    engine::RunStart start;
    engine::Random::GetState(start.random);
    start.time = world.time;
    start.sceneChange = SceneChangeLogic::Changing();
    h.start = start;
    return h;
}

void KeptRun::Begin(engine::World& world) {
    if (skip && skip()) {
        startWith_.reset(); // a watched recording's start is not the next run's
        return;
    }
    engine::ReplayHeader header = Capture(world);
    const bool resumed = startWith_.has_value();
    if (startWith_) {
        // A recorded run starts again: it goes on under its own header. What the world holds now
        // must be what it held then, or the run would not be the same.
        if (!startWith_->start || !SameStart(*startWith_->start, *header.start))
            engine::LogError("the continued run does not start as it was recorded; it may play differently");
        header = std::move(*startWith_);
        startWith_.reset();
    }
    recorder_ = std::make_unique<engine::ReplayRecorder>(header);
    driver_.Record(recorder_.get());
    overSeen_ = false;
    // Kept at once: a run started anew replaces the one kept before, even if it is cut short in
    // its first seconds. A run started again from its recording is kept already, frames and all,
    // until it has caught up.
    if (!resumed) Keep();
}

void KeptRun::AfterFrame(float frameTime) {
    if (!recorder_) return;
    // The frame after the one that won or lost ends the recording: a headless run stops there
    // too, so its recording plays back to its summary line.
    if (!GameManager::RunIsIdle()) {
        if (overSeen_) {
            // The recording ends here, and a new best keeps it: it plays back to this run's line.
            if (store_) RunRecords::RunRecorded(recorder_->Bytes());
            End();
        }
        overSeen_ = true;
        return;
    }
    if (driver_.Continuing()) return; // what is being replayed is kept already
    sinceKept_ += frameTime;
    // The window going to the background presses Away: a phone may end the app there.
    if (sinceKept_ >= kKeepEverySeconds || engine::Input::GetKeyDown(engine::Key::Away)) Keep();
}

void KeptRun::Keep() {
    sinceKept_ = 0;
    if (recorder_ && store_ && !driver_.Continuing()) store_->SetString(kKey, recorder_->Bytes());
}

void KeptRun::Flush() {
    if (!recorder_) return;
    Keep();
    if (!settings_.recordTo.empty() && !WriteFile(settings_.recordTo, recorder_->Bytes()))
        engine::LogError("the recording was not kept: cannot write " + settings_.recordTo.string());
}

void KeptRun::End() {
    if (!settings_.recordTo.empty() && !WriteFile(settings_.recordTo, recorder_->Bytes()))
        engine::LogError("the recording was not kept: cannot write " + settings_.recordTo.string());
    // Won, lost or left: nothing is left to continue.
    if (store_) store_->DeleteKey(kKey);
    if (driver_.Recorder() == recorder_.get()) driver_.Record(nullptr);
    recorder_.reset();
    if (onEnded) std::exchange(onEnded, nullptr)();
}

std::optional<engine::ReplayReadResult> KeptRun::Find(engine::PrefStore& store,
                                                      const std::string& contentDigest, std::string& notice) {
    std::optional<engine::ReplayReadResult> run;
    using Recovery = engine::PrefStore::Recovery;
    const Recovery found = store.Recover(kKey, [&](const std::string& bytes) {
        engine::ReplayReadResult r = engine::ReadReplay(bytes);
        if (!r.error.empty()) return r.error;
        if (!r.header.start || r.header.scene != "game") return std::string("not a run's recording");
        if (r.header.contentDigest != contentDigest)
            return "made with other content (" + r.header.contentDigest + "; this game has " + contentDigest +
                   ")";
        run = std::move(r);
        return std::string();
    });
    if (found.from == Recovery::From::Main) return run;
    if (found.from == Recovery::From::Missing) return std::nullopt;
    notice = "the kept run cannot be continued (" +
             (found.mainBlank ? std::string("empty") : found.mainError) +
             (found.mainAside ? "; " + Recovery::KeptText(found.mainAside) : std::string()) + ")";
    if (found.from == Recovery::From::Backup) {
        // The keep before takes its place, so the next start reads it at once.
        store.SetString(kKey, found.text);
        notice += "; continuing from the one kept before it";
        return run;
    }
    if (found.backupAside) notice += "; its backup too (" + found.backupError + ")";
    // What was set aside is not read again at every start.
    store.DeleteKey(kKey);
    return std::nullopt;
}

void KeptRun::Abandon(engine::PrefStore& store) {
    store.DeleteKey(kKey);
}

bool KeptRun::Start(engine::World& world, const engine::ReplayHeader& header) {
    if (!header.start) return false;
    if (engine::PrefStore* prefs = engine::PrefStore::Current()) {
        if (header.saveText.empty())
            prefs->DeleteKey(GameFileManager::kPrefKey);
        else
            prefs->SetString(GameFileManager::kPrefKey, header.saveText);
        // A scratch copy (a best run watched from the Records screen) takes the run's settings,
        // as a replay does: without them it speaks the first start's language, not the player's.
        // A continued run in the player's own store keeps the settings they have now.
        if (prefs != store_ && !header.preferencesText.empty()) {
            prefs->SetString(Preferences::kPrefKey, header.preferencesText);
            Preferences::Reload();
        }
    }
    startWith_ = header;
    RestoreRunStart(world, *header.start);
    return world.LoadSceneNow("game");
}

void RestoreRunStart(engine::World& world, const engine::RunStart& start) {
    // The mask first, made as the title's change made it, before the clocks are set: its own
    // making has nothing to do with the run.
    if (start.sceneChange) SceneChangeCanvas::EnsureInstance();
    engine::Random::SetState(start.random);
    world.time = start.time;
    if (start.sceneChange) SceneChangeLogic::NewAfterLoad();
}

} // namespace game
