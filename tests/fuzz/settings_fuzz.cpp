// The longer fuzz run of the settings and save readers: settings_fuzz [runs] [seed]. Prints how
// many mutated texts the readers survived; one that breaks a reader's rule (or throws) is written
// to settings-fuzz-crash.json and the run fails.

#include "../game/SettingsFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>

int main(int argc, char** argv) {
    const long runs = argc > 1 ? std::atol(argv[1]) : 100000;
    const uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
    engine::SetLogQuiet(true);
    gametest::SettingsFuzzer fuzzer(seed);
    for (long i = 1; i <= runs; ++i) {
        try {
            fuzzer.RunOnce();
        } catch (const std::exception& e) {
            std::ofstream("settings-fuzz-crash.json", std::ios::binary) << fuzzer.LastInput();
            std::printf("input %ld: %s\n", i, e.what());
            return 1;
        }
        if (i % 100000 == 0) std::printf("%ld inputs survived\n", i), std::fflush(stdout);
    }
    std::printf("settings fuzz: %ld pairs of texts survived (seed %llu), %zu accepted\n", runs,
                static_cast<unsigned long long>(seed), fuzzer.Accepted());
    return 0;
}
