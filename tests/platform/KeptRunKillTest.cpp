// A run survives anything: the built game, playing a seeded headless run on a short level, is
// killed with SIGKILL at random moments (while it keeps its run, while it writes, while a continued
// run catches up) and continued with --continue, and must end with the same summary line and the
// same save as the same run played through.

#if defined(GAME_BINARY) && !defined(__EMSCRIPTEN__)

#include "../ScratchDir.h"
#include "engine/replay/ReplayFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The game with the run's flags (and `extra`), its output into `out` and its lines into `out`.err;
// the process id.
pid_t Spawn(const fs::path& data, const fs::path& out, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {GAME_BINARY, "--headless", "--seed",     "11",         "--autoplay",
                                     "--debug",   "shortLevel", "--data-dir", data.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string err = out.string() + ".err";
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, GAME_BINARY, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? -1 : pid;
}

// Waits for the game to end by itself; true when it exited with 0.
bool Wait(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Kills the game `after` from now; false when it had ended by itself first.
bool KillAfter(pid_t pid, Clock::duration after) {
    const Clock::time_point at = Clock::now() + after;
    int status = 0;
    while (Clock::now() < at) {
        if (waitpid(pid, &status, WNOHANG) == pid) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

std::string LastLine(const fs::path& out) {
    std::string text = ReadFile(out);
    while (!text.empty() && text.back() == '\n')
        text.pop_back();
    const size_t at = text.rfind('\n');
    return at == std::string::npos ? text : text.substr(at + 1);
}

} // namespace

TEST(KeptRunKill, ARunKilledAtRandomMomentsAndContinuedEndsAsTheRunPlayedThrough) {
    const fs::path root = testsupport::ScratchDir("kept-run-kill");
    fs::remove_all(root);
    fs::create_directories(root);

    // The run played through, timed: the kills fall anywhere in it.
    const fs::path played = root / "played";
    const Clock::time_point start = Clock::now();
    const pid_t reference = Spawn(played, root / "played.out", {});
    ASSERT_GT(reference, 0);
    ASSERT_TRUE(Wait(reference));
    const Clock::duration length = Clock::now() - start;
    const std::string summary = LastLine(root / "played.out");
    const std::string save = ReadFile(played / "gameFile.txt");
    ASSERT_NE(summary.find("state=Win"), std::string::npos) << summary;
    EXPECT_FALSE(fs::exists(played / "keptRun.rep")); // a finished run leaves nothing to continue

    // As many kills as fit in a few seconds of this machine's pace (a sanitizer build is slower).
    // A kill that lands after the run ended finds nothing to continue (a busy machine can make
    // the run's pace change); rounds go on until as many continued ones, or three times as many.
    const int target = std::clamp(static_cast<int>(std::chrono::seconds(6) / (3 * length)), 4, 16);
    std::mt19937 random(20270105);
    int continued = 0;
    for (int round = 0; round < 3 * target && continued < target; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const fs::path data = root / ("killed-" + std::to_string(round));
        const fs::path out = root / ("killed-" + std::to_string(round) + ".out");
        std::uniform_int_distribution<int64_t> moment(0, std::chrono::nanoseconds(length).count() * 4 / 5);
        const pid_t pid = Spawn(data, out, {});
        ASSERT_GT(pid, 0);
        // The moment falls in the run: from when it is first kept (the game has started and the
        // run has begun) to about its end.
        const Clock::time_point spawned = Clock::now();
        while (!fs::exists(data / "keptRun.rep") &&
               Clock::now() - spawned < 4 * length + std::chrono::seconds(5))
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        // Killed after it ended, there is nothing to continue, and nothing was lost.
        if (!KillAfter(pid, std::chrono::nanoseconds(moment(random))) || !fs::exists(data / "keptRun.rep"))
            continue;
        auto expectTheSameEnd = [&](bool withSummary) {
            if (withSummary) {
                EXPECT_EQ(LastLine(out), summary);
            }
            EXPECT_EQ(ReadFile(data / "gameFile.txt"), save);
            EXPECT_FALSE(fs::exists(data / "keptRun.rep"));
            ++continued;
        };
        // Every other round the continued run is killed again, in its catch-up or after it.
        if (round % 2 == 1) {
            const size_t kept = engine::ReadReplayFile(data / "keptRun.rep").frames.size();
            const pid_t again = Spawn(data, out, {"--continue"});
            ASSERT_GT(again, 0);
            const bool killed = KillAfter(again, std::chrono::nanoseconds(moment(random) / 2));
            // A continued run never keeps less of itself than it was continued from.
            if (fs::exists(data / "keptRun.rep")) {
                EXPECT_GE(engine::ReadReplayFile(data / "keptRun.rep").frames.size(), kept);
            }
            if (!killed) {
                expectTheSameEnd(true);
                continue;
            }
            if (!fs::exists(data / "keptRun.rep")) {
                expectTheSameEnd(false); // it had just ended
                continue;
            }
        }
        // The run goes on from every frame it kept, not from its start.
        const size_t kept = engine::ReadReplayFile(data / "keptRun.rep").frames.size();
        const pid_t resumed = Spawn(data, out, {"--continue"});
        ASSERT_GT(resumed, 0);
        ASSERT_TRUE(Wait(resumed));
        EXPECT_NE(ReadFile(out.string() + ".err")
                      .find("continuing the kept run: " + std::to_string(kept) + " frames"),
                  std::string::npos);
        expectTheSameEnd(true);
    }
    EXPECT_GE(continued, target / 2);
    fs::remove_all(root);
}

#endif
