// Breath Road: reads the command line, sets up the stores and the world, loads the first scene and
// hands over to the windowed or the headless frame loop.

#include "engine/ContentStore.h"
#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Session.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/replay/FrameDriver.h"
#include "engine/replay/ReplayFile.h"
#include "game/autoplay/AttractMode.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/save/GameFileManager.h"
#include "game/save/KeptRun.h"
#include "game/save/Preferences.h"
#include "game/save/RunRecords.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/SampleFight.h"
#include "game/tools/ContentCheck.h"
#include "game/ui/SaveProblemPanel.h"
#include "game/ui/title/TitleCanvas.h"
#include "game/ui/title/records/RecordsPanel.h"
#include "game/util/Prefabs.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/Recording.h"
#include "platform/app/SdlApp.h"
#include "platform/app/SystemLanguage.h"
#include "platform/app/WebPage.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <utility>

namespace {

std::filesystem::path DataFolder(const platform::CommandLine& options) {
    if (!options.dataDir.empty()) return options.dataDir;
    if (const char* env = std::getenv("GAME_DATA_DIR"); env && *env) return env;
    if (char* pref = SDL_GetPrefPath("inkbreath", "BreathRoad")) {
        std::filesystem::path folder(pref);
        SDL_free(pref);
        return folder;
    }
    engine::LogError(std::string("no user data folder (") + SDL_GetError() +
                     "); the save goes to ./breathroad-data");
    return "breathroad-data";
}

uint64_t ClockSeed() {
    auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now) ^ 0x9E3779B97F4A7C15ull;
}

} // namespace

int main(int argc, char** argv) {
    platform::CommandLineResult parsed = platform::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "breathroad: %s; see --help\n", parsed.error.c_str());
        return 2;
    }
    const platform::CommandLine& options = parsed.options;
    if (options.help) {
        std::fputs(platform::UsageText("breathroad").c_str(), stdout);
        return 0;
    }

    for (const std::string& name : options.debugSwitches)
        if (!game::DebugManager::IsSwitchName(name)) {
            std::string known;
            for (const auto& s : game::DebugManager::kSwitches)
                known += (known.empty() ? "" : ", ") + std::string(s.name);
            std::fprintf(stderr, "breathroad: unknown debug switch '%s' (known: %s); see --help\n",
                         name.c_str(), known.c_str());
            return 2;
        }
    if (!options.sample.empty() && !game::IsSampleName(options.sample)) {
        std::fprintf(stderr, "breathroad: unknown sample '%s' (known: %s); see --help\n",
                     options.sample.c_str(), game::SampleNames().c_str());
        return 2;
    }
    if (!options.sample.empty() && (!options.record.empty() || !options.replay.empty())) {
        std::fprintf(stderr, "breathroad: --sample cannot be recorded or replayed; see --help\n");
        return 2;
    }
    if (options.checkContent) {
        // Problems print once each, from the check itself rather than from the loader too.
        engine::SetLogQuiet(true);
        engine::ContentStore store(engine::ContentStore::FindRoot(argc > 0 ? argv[0] : nullptr));
        const int problems = game::RunContentCheck(store, std::cout);
        return problems == 0 ? 0 : 1;
    }

    const std::filesystem::path contentRoot = engine::ContentStore::FindRoot(argc > 0 ? argv[0] : nullptr);
    if (options.records) {
        engine::ContentStore store(contentRoot);
        engine::PrefStore prefs(DataFolder(options));
        std::cout << game::RunRecords::Table(prefs, store, engine::ContentDigest(contentRoot.string()));
        return 0;
    }
    // A replay brings its own start: seed, save, settings and scene, whatever the command line says.
    platform::CommandLine launch = options;
    std::optional<engine::ReplayReadResult> replay;
    std::filesystem::path replayFolder;
    if (!options.replay.empty()) {
        if (!options.record.empty() || options.continueRun) {
            std::fprintf(stderr,
                         "breathroad: --replay goes with neither --record nor --continue; see --help\n");
            return 2;
        }
        std::string error;
        replay = platform::LoadRecording(options.replay, contentRoot.string(), error);
        if (!replay) {
            std::fprintf(stderr, "breathroad: cannot replay %s: %s\n", options.replay.c_str(), error.c_str());
            return 2;
        }
        const engine::ReplayHeader& h = replay->header;
        launch.seed = h.seed;
        launch.scene = h.scene;
        launch.debugSwitches = h.debugSwitches;
        launch.breaths = h.breaths;
        launch.autoChoose = h.autoChoose.empty() ? "off" : h.autoChoose;
        replayFolder = platform::ReplayDataFolder();
        launch.dataDir = replayFolder.string();
        // A run's recording (one with a start) has KeptRun::Start put its save and settings in
        // place as the run begins; an older one starts with the process, from these.
        if (!h.start) {
            engine::PrefStore scratch(replayFolder);
            if (!h.saveText.empty()) scratch.SetString(game::GameFileManager::kPrefKey, h.saveText);
            if (!h.preferencesText.empty()) scratch.SetString(game::Preferences::kPrefKey, h.preferencesText);
        }
    }
    if (options.continueRun && (!options.sample.empty() || !options.scene.empty())) {
        std::fprintf(stderr, "breathroad: --continue goes with neither --sample nor --scene; see --help\n");
        return 2;
    }
    struct RemoveFolder {
        std::filesystem::path folder;
        ~RemoveFolder() {
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } removeReplayFolder{replayFolder};

    // A recorded run needs its seed written down, so one is drawn here if none was given.
    const uint64_t seed = launch.seed.value_or(ClockSeed());
    engine::Random::Seed(seed);
    engine::Session session(contentRoot, DataFolder(launch));
    engine::ContentStore& content = session.Content();
    const std::string digest = engine::ContentDigest(contentRoot.string());

    // A headless run with no frame count must still end by itself: it plays one run to its end,
    // and a title screen that would wait for a person has its Start pressed for it.
    const bool playOneRun = launch.headless && !launch.frames && !replay;
    if (playOneRun) launch.untilEnd = true;
    // The settings that change play, for this launch or for a recorded run being started again.
    std::string choose;
    auto applySettings = [&](const std::vector<std::string>& debugSwitches, const std::string& breaths,
                             const std::string& autoChoose) {
        auto& current = engine::LaunchOptions::Current();
        current.debugSwitches = {debugSwitches.begin(), debugSwitches.end()};
        current.breathLevels.clear();
        // A run without a player (headless, or the automatic player's) must never stall on a
        // choice panel.
        choose = !autoChoose.empty() ? autoChoose
                 : launch.autoplay   ? "prefer"
                 : launch.headless   ? "random"
                                     : "off";
        current.autoChoose = choose == "first"    ? engine::AutoChoose::First
                             : choose == "random" ? engine::AutoChoose::Random
                             : choose == "prefer" ? engine::AutoChoose::Prefer
                                                  : engine::AutoChoose::Off;
        if (breaths.empty()) return std::string();
        return game::UpgradeManager::ParsePreset(breaths, content, current.breathLevels);
    };
    if (const std::string error = applySettings(launch.debugSwitches, launch.breaths, launch.autoChoose);
        !error.empty()) {
        std::fprintf(stderr, "breathroad: --breaths: %s; see --help\n", error.c_str());
        return 2;
    }

    // Every frame, in the window or headless, goes through the one driver.
    engine::FrameDriver driver(session.GetWorld());
    // The window opens before the scene loads, so a missing display is reported at once.
    std::optional<platform::SdlApp> windowed;
    if (!options.headless) {
        windowed.emplace(driver, content, launch);
        std::string error;
        if (!windowed->Open(error)) {
            std::fprintf(
                stderr,
                "breathroad: no display found (%s). Run with --headless to play without a window, e.g. "
                "--headless --frames 600 --screenshot shot.png\n",
                error.c_str());
            return 2;
        }
        // A window is a person's: the first start speaks their system's language.
        game::Preferences::SetSystemLanguage(platform::SystemLanguage());
        windowed->progressText = [](float share) {
            const std::string percent = std::to_string(static_cast<int>(share * 100)) + "%";
            return game::Preferences::Text("正在回到上一局…… ", "Back to your run… ") + percent;
        };
    }

    // The run being played is kept beside the save, and continued from there; not a sample fight
    // (set up outside its recording), and a watched recording keeps nothing.
    std::optional<game::KeptRun> kept;
    if (launch.sample.empty()) {
        game::KeptRun::Settings settings;
        settings.contentDigest = digest;
        settings.seed = seed;
        settings.debugSwitches = launch.debugSwitches;
        settings.breaths = launch.breaths;
        settings.autoChoose = choose;
        settings.recordTo = launch.record;
        kept.emplace(driver, replay ? nullptr : session.Prefs(), std::move(settings));
        kept->Attach(session.GetWorld());
        driver.afterFrame = [&kept](float frameTime) { kept->AfterFrame(frameTime); };
        // A hidden page may never come back (a phone ends it): the run is kept before the page
        // stores the save folder.
        platform::OnPageHidden([&kept] { kept->Flush(); });
    }
    // A kept run (or a run's recording to watch) starts in a world of its own, set up as the run
    // began; a continued one then goes on live.
    auto startRecordedRun = [&](const engine::ReplayReadResult& run, engine::FrameDriver::AtEnd atEnd) {
        engine::World& world = session.NewWorld();
        kept->Attach(world);
        driver.SetWorld(world);
        const engine::ReplayHeader& h = run.header;
        if (const std::string error =
                applySettings(h.debugSwitches, h.breaths, h.autoChoose.empty() ? "off" : h.autoChoose);
            !error.empty())
            engine::LogError("the kept run's breaths: " + error);
        if (!kept->Start(world, h)) return false;
        driver.Replay(run.frames, atEnd);
        return true;
    };
    auto continueKept = [&] {
        std::string notice;
        std::optional<engine::ReplayReadResult> run =
            session.Prefs() ? game::KeptRun::Find(*session.Prefs(), digest, notice) : std::nullopt;
        if (!notice.empty()) engine::LogError(notice);
        if (!run || !startRecordedRun(*run, engine::FrameDriver::AtEnd::PlayOn)) return false;
        engine::LogNotice("continuing the kept run: " + std::to_string(run->frames.size()) +
                          " frames to catch up");
        // The run plays with its own settings; the runs after it with the launch's.
        kept->onEnded = [&] { applySettings(launch.debugSwitches, launch.breaths, launch.autoChoose); };
        return true;
    };
    // A best run's recording watched from the title's Records screen plays on a scratch copy of the
    // save (the recording brings the save it began with) and keeps nothing; at its end, or when the
    // player leaves it, the title comes back as the player left it.
    struct Watch {
        bool on = false;
        bool leave = false;
        bool left = false; // left this frame: the stopped replay is not the game's end
        engine::PrefStore* playerStore = nullptr;
        std::unique_ptr<engine::PrefStore> scratch;
        std::filesystem::path folder;
    } watch;
    auto endWatch = [&] {
        watch.on = false;
        watch.leave = false;
        watch.left = true;
        driver.StopReplay();
        // The watched world goes while the scratch store is still the current one: nothing of it
        // reaches the player's save.
        engine::World& world = session.NewWorld();
        engine::PrefStore::SetCurrent(watch.playerStore);
        watch.scratch.reset();
        std::error_code ec;
        std::filesystem::remove_all(watch.folder, ec);
        applySettings(launch.debugSwitches, launch.breaths, launch.autoChoose);
        if (kept) kept->Attach(world);
        driver.SetWorld(world);
        // Back where the player asked for it: the Records screen.
        if (world.LoadSceneNow("title"))
            if (game::TitleCanvas* title = game::TitleCanvas::instance.Get()) title->RecordsButtonClick();
    };
    auto startWatch = [&](const std::filesystem::path& file) {
        std::string error;
        std::optional<engine::ReplayReadResult> run =
            platform::LoadRecording(file.string(), contentRoot.string(), error);
        if (!run || !run->header.start) {
            engine::LogError("cannot watch " + file.string() + ": " +
                             (run ? "not a run's recording" : error));
            return;
        }
        watch.playerStore = engine::PrefStore::Current();
        watch.folder = platform::ReplayDataFolder();
        watch.scratch = std::make_unique<engine::PrefStore>(watch.folder);
        engine::PrefStore::SetCurrent(watch.scratch.get());
        watch.on = true;
        if (!kept || !startRecordedRun(*run, engine::FrameDriver::AtEnd::Stop)) {
            endWatch();
            return;
        }
        game::Prefabs::Clone("Prefab/UI/replayCaption"); // how to steer the viewer, and to leave
    };
    if (windowed) {
        windowed->onReplayLeave = [&watch] {
            if (watch.on) watch.leave = true;
        };
        windowed->onReplayEnd = [&] {
            if (watch.on) endWatch();
            return std::exchange(watch.left, false);
        };
    }
    // A continued run's controls come back with the game paused, so the player finds their feet;
    // headless, the run is played on as a headless run is.
    bool pauseFirstLiveFrame = false;
    driver.onHandOver = [&] {
        pauseFirstLiveFrame = !options.headless;
        if (options.headless && engine::LaunchOptions::Current().autoChoose == engine::AutoChoose::Off)
            engine::LaunchOptions::Current().autoChoose = engine::AutoChoose::Random;
    };
    driver.beforeFrame = [&] {
        if (kept && kept->TakeContinueRequest()) continueKept();
        if (watch.on && watch.leave) endWatch();
        if (std::optional<std::filesystem::path> file = game::RecordsPanel::TakeWatchRequest();
            file && !watch.on)
            startWatch(*file);
    };

    bool started = false;
    if (replay && replay->header.start) {
        started = startRecordedRun(*replay, engine::FrameDriver::AtEnd::Stop);
        if (!started) {
            std::fprintf(stderr, "breathroad: cannot replay %s: the game scene cannot be loaded\n",
                         options.replay.c_str());
            return 2;
        }
    } else if (options.continueRun) {
        started = kept && continueKept();
        if (!started)
            std::fprintf(stderr, "breathroad: there is no kept run to continue; starting as usual\n");
    }
    if (!started) {
        engine::World& world = session.GetWorld();
        std::string scene = launch.scene;
        // The samples are fights: without a scene named they start in the battle scene.
        if (scene.empty() && !launch.sample.empty()) scene = "game";
        if (scene.empty()) scene = content.FindFile("Scenes/title", {"json"}) ? "title" : "game";
        if (!world.LoadSceneNow(scene)) {
            if (!launch.scene.empty()) {
                std::fprintf(stderr, "breathroad: cannot start in the scene '%s'; see --help\n",
                             scene.c_str());
                return 2;
            }
            // Without its first scene the game still opens, on an empty road-coloured view.
            world.CreateGameObject("Main Camera")->AddComponent<engine::Camera>();
        }
        if (!launch.sample.empty())
            if (const std::string why = game::StartSample(launch.sample); !why.empty()) {
                std::fprintf(stderr, "breathroad: --sample: %s; see --help\n", why.c_str());
                return 2;
            }
        if (replay) driver.Replay(std::move(replay->frames), engine::FrameDriver::AtEnd::Stop);
    }

    game::AutoPlayer autoplayer;
    auto autoplay = [&](engine::InputState& state, bool, float) {
        if (launch.untilEnd && !game::GameManager::RunIsIdle() && game::GameManager::instance.Get())
            driver.GetWorld().RequestQuit();
        // Missing content that stops play (a scene, the level's demon king) ends a run without a player.
        if (launch.untilEnd && !game::SaveProblemPanel::LastContentProblem().empty())
            driver.GetWorld().RequestQuit();
        if (playOneRun && game::TitleCanvas::instance.Get() && !game::SceneChangeLogic::Changing())
            game::TitleCanvas::instance->StartButtonClick();
        if (launch.autoplay) autoplayer.Fill(state);
    };
    // A window left alone on the title shows a demo run; not while replaying, and never kept.
    game::AttractMode attract;
    if (kept) kept->skip = [&attract, &watch] { return attract.Playing() || watch.on; };
    engine::FrameDriver::AutoInputFill fill;
    if (launch.autoplay || launch.untilEnd)
        fill = autoplay;
    else if (windowed && !replay)
        fill = [&attract](engine::InputState& state, bool personActed, float frameTime) {
            attract.Frame(state, personActed, frameTime);
        };
    // The first live frame of a continued run presses Away, as leaving the window does: a fight
    // waits under its pause panel. It is a frame's input like any other, so it is recorded.
    driver.AutoInput([&, fill](engine::InputState& state, bool personActed, float frameTime) {
        if (std::exchange(pauseFirstLiveFrame, false))
            state.pressed[static_cast<int>(engine::Key::Away)] = true;
        if (fill) fill(state, personActed, frameTime);
    });
    int code = 0;
    if (windowed) {
        code = windowed->Run();
    } else {
        platform::HeadlessApp headless(driver, content, launch);
        code = headless.Run();
    }
    // A run still being played when the game closes is kept for the next start.
    if (kept) kept->Flush();
    if (!game::SaveProblemPanel::LastContentProblem().empty()) code = 1; // said where it ended
    // A headless, recorded or replayed run ends with one line that scripts and people can read at a
    // glance; a replay's line is the recorded run's.
    if (launch.headless || !launch.record.empty() || replay) std::cout << game::RunSummaryLine() << std::endl;
    return code;
}
