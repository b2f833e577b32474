// The longer replay fuzz run: replay_fuzz [runs] [seed]. Prints how many damaged recordings the
// reader survived; one that breaks a promise of the reader (or throws) is written to
// replay-fuzz-crash.rep and the run fails.

#include "../engine/ReplayFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    enginetest::ReplayFuzzer fuzzer(
        std::filesystem::temp_directory_path() / ("replay-fuzz-" + std::to_string(seed)), seed);
    for (long i = 1; i <= runs; ++i) {
        try {
            fuzzer.RunOnce(100);
        } catch (const std::exception& e) {
            std::ofstream("replay-fuzz-crash.rep", std::ios::binary) << fuzzer.LastInput();
            std::printf("input %ld: %s\n", i, e.what());
            return 1;
        }
        if (i % 100000 == 0) std::printf("%ld inputs survived\n", i), std::fflush(stdout);
    }
    std::printf("replay fuzz: %ld inputs survived (seed %llu), %zu refused\n", runs,
                static_cast<unsigned long long>(seed), fuzzer.Refused());
    return 0;
}
