// Breath Road: reads the command line, sets up the stores and the world, loads the first scene and
// hands over to the windowed or the headless frame loop.

#include "engine/ContentStore.h"
#include "engine/LaunchOptions.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Random.h"
#include "engine/Session.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/replay/ReplaySession.h"
#include "game/autoplay/AttractMode.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/logic/SceneChangeLogic.h"
#include "game/manager/DebugManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/save/Preferences.h"
#include "game/save/RunRecords.h"
#include "game/scenario/RunSummary.h"
#include "game/scenario/SampleFight.h"
#include "game/tools/ContentCheck.h"
#include "game/ui/title/TitleCanvas.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessApp.h"
#include "platform/app/Recording.h"
#include "platform/app/SdlApp.h"
#include "platform/app/SystemLanguage.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>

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
    std::optional<engine::ReplayPlayer> replay;
    std::filesystem::path replayFolder;
    if (!options.replay.empty()) {
        if (!options.record.empty()) {
            std::fprintf(stderr, "breathroad: --record and --replay cannot go together; see --help\n");
            return 2;
        }
        std::string error;
        auto recording = platform::LoadRecording(options.replay, contentRoot.string(), error);
        if (!recording) {
            std::fprintf(stderr, "breathroad: cannot replay %s: %s\n", options.replay.c_str(), error.c_str());
            return 2;
        }
        const engine::ReplayHeader& h = recording->header;
        launch.seed = h.seed;
        launch.scene = h.scene;
        launch.debugSwitches = h.debugSwitches;
        launch.breaths = h.breaths;
        launch.autoChoose = h.autoChoose.empty() ? "off" : h.autoChoose;
        replayFolder = platform::ReplayDataFolder();
        launch.dataDir = replayFolder.string();
        if (!h.saveText.empty()) engine::PrefStore(replayFolder).SetString("gameFile", h.saveText);
        replay.emplace(std::move(recording->frames));
    }
    struct RemoveFolder {
        std::filesystem::path folder;
        ~RemoveFolder() {
            std::error_code ec;
            if (!folder.empty()) std::filesystem::remove_all(folder, ec);
        }
    } removeReplayFolder{replayFolder};

    engine::LaunchOptions::Current().debugSwitches.insert(launch.debugSwitches.begin(),
                                                          launch.debugSwitches.end());
    // A recorded run needs its seed written down, so one is drawn here if none was given.
    const uint64_t seed = launch.seed.value_or(ClockSeed());
    engine::Random::Seed(seed);
    // A run without a player (headless, or the automatic player's) must never stall on a choice panel.
    const std::string choose = !launch.autoChoose.empty() ? launch.autoChoose
                               : launch.autoplay          ? "prefer"
                               : launch.headless          ? "random"
                                                          : "off";
    engine::LaunchOptions::Current().autoChoose = choose == "first"    ? engine::AutoChoose::First
                                                  : choose == "random" ? engine::AutoChoose::Random
                                                  : choose == "prefer" ? engine::AutoChoose::Prefer
                                                                       : engine::AutoChoose::Off;

    engine::Session session(contentRoot, DataFolder(launch));
    engine::ContentStore& content = session.Content();
    engine::World& world = session.GetWorld();
    if (!launch.breaths.empty()) {
        const std::string error = game::UpgradeManager::ParsePreset(
            launch.breaths, content, engine::LaunchOptions::Current().breathLevels);
        if (!error.empty()) {
            std::fprintf(stderr, "breathroad: --breaths: %s; see --help\n", error.c_str());
            return 2;
        }
    }

    // The window opens before the scene loads, so a missing display is reported at once.
    std::optional<platform::SdlApp> windowed;
    if (!options.headless) {
        windowed.emplace(world, content, launch);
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
    }

    std::string scene = launch.scene;
    // The samples are fights: without a scene named they start in the battle scene.
    if (scene.empty() && !launch.sample.empty()) scene = "game";
    if (scene.empty()) scene = content.FindFile("Scenes/title", {"json"}) ? "title" : "game";
    std::optional<engine::ReplayRecorder> recorder;
    if (!launch.record.empty()) {
        engine::ReplayHeader header = platform::RecordingHeader(
            launch, contentRoot.string(), seed, scene, session.Prefs()->GetString("gameFile").value_or(""));
        header.autoChoose = choose; // as resolved, so the replay answers the panels the same way
        recorder.emplace(header);
    }
    if (!world.LoadSceneNow(scene)) {
        if (!launch.scene.empty()) {
            std::fprintf(stderr, "breathroad: cannot start in the scene '%s'; see --help\n", scene.c_str());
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

    // A headless run with no frame count must still end by itself: it plays one run to its end,
    // and a title screen that would wait for a person has its Start pressed for it.
    const bool playOneRun = launch.headless && !launch.frames && !replay;
    if (playOneRun) launch.untilEnd = true;
    game::AutoPlayer autoplayer;
    auto autoplay = [&](engine::InputState& state, bool, float) {
        if (launch.untilEnd && !game::GameManager::RunIsIdle() && game::GameManager::instance.Get())
            world.RequestQuit();
        if (playOneRun && game::TitleCanvas::instance.Get() && !game::SceneChangeLogic::Changing())
            game::TitleCanvas::instance->StartButtonClick();
        if (launch.autoplay) autoplayer.Fill(state);
    };
    // A window left alone on the title shows a demo run; not while recording or replaying, where
    // the run must stay the player's.
    game::AttractMode attract;
    auto attractFrame = [&attract](engine::InputState& state, bool personActed, float frameTime) {
        attract.Frame(state, personActed, frameTime);
    };
    int code = 0;
    if (windowed) {
        if (launch.autoplay || launch.untilEnd)
            windowed->AutoInput(autoplay);
        else if (!recorder && !replay)
            windowed->AutoInput(attractFrame);
        if (recorder) windowed->Record(&*recorder);
        if (replay) windowed->Replay(&*replay);
        code = windowed->Run();
    } else {
        platform::HeadlessApp headless(world, content, launch);
        if (launch.autoplay || launch.untilEnd) headless.AutoInput(autoplay);
        if (recorder) headless.Record(&*recorder);
        if (replay) headless.Replay(&*replay);
        code = headless.Run();
    }
    // A headless, recorded or replayed run ends with one line that scripts and people can read at a
    // glance; a replay's line is the recorded run's.
    if (launch.headless || recorder || replay) std::cout << game::RunSummaryLine() << std::endl;
    if (recorder) {
        std::string error;
        if (!platform::WriteRecording(launch.record, recorder->Finish(), error)) {
            std::fprintf(stderr, "breathroad: the recording was not kept: %s\n", error.c_str());
            code = 1;
        }
    }
    return code;
}
