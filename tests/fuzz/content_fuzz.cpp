// The longer content fuzz run: content_fuzz [runs] [seed]. Prints how many inputs the loader
// survived; an input that throws is written to content-fuzz-crash.json and the run fails.

#include "../game/ContentFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    engine::SetLogQuiet(true);
    gametest::ContentFuzzer fuzzer(
        std::string(GAME_SOURCE_DIR) + "/content",
        std::filesystem::temp_directory_path() / ("content-fuzz-" + std::to_string(seed)), seed);
    for (long i = 1; i <= runs; ++i) {
        try {
            fuzzer.RunOnce(500);
        } catch (const std::exception& e) {
            std::ofstream("content-fuzz-crash.json") << fuzzer.LastInput();
            std::printf("input %ld (%s) threw: %s\n", i, fuzzer.LastFile().c_str(), e.what());
            return 1;
        }
        if (i % 10000 == 0) std::printf("%ld inputs survived\n", i), std::fflush(stdout);
    }
    std::printf("content fuzz: %ld inputs survived (seed %llu), %zu errors reported\n", runs,
                static_cast<unsigned long long>(seed), fuzzer.ErrorsReported());
    return 0;
}
