// A best run is kept with its recording, and that recording, played with --replay, ends with the
// very summary line the run itself ended with. Runs the built game, as a player's shell would.

#include "../ScratchDir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// The last line the command printed (standard error included), and its exit status.
std::string LastLine(const std::string& command, int& status) {
    std::string out, last;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return {};
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    status = pclose(pipe);
    std::string line;
    for (char c : out) {
        if (c == '\n') {
            if (!line.empty()) last = line;
            line.clear();
        } else {
            line += c;
        }
    }
    return line.empty() ? last : line;
}

} // namespace

TEST(BestRunReplay, TheKeptRecordingOfABestRunEndsWithTheRunsOwnSummaryLine) {
    const std::filesystem::path dir = testsupport::ScratchDir("best-run-replay");
    std::filesystem::remove_all(dir);
    const std::string game = GAME_BINARY;
    int status = 0;
    const std::string played = LastLine(game +
                                            " --headless --scene game --seed 5 --debug shortLevel --until-end"
                                            " --data-dir '" +
                                            dir.string() + "'",
                                        status);
    ASSERT_EQ(status, 0) << played;
    ASSERT_EQ(played.rfind("run: ", 0), 0u) << played;
    ASSERT_NE(played.find("state=Win"), std::string::npos) << played;

    const std::filesystem::path best = dir / "best-01_tan-01_level_one.rep";
    ASSERT_TRUE(std::filesystem::exists(best)) << "the first win is the record, with its recording";
    const std::string table = LastLine(game + " --records --data-dir '" + dir.string() + "'", status);
    EXPECT_NE(table.find(best.string()), std::string::npos) << table;

    const std::string replayed = LastLine(game + " --headless --replay '" + best.string() + "'", status);
    EXPECT_EQ(status, 0) << replayed;
    EXPECT_EQ(replayed, played);
    std::filesystem::remove_all(dir);
}
