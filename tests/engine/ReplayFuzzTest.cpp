// A seeded short run of the replay fuzzer (the long run: build/<preset>/tests/replay_fuzz).

#include "ReplayFuzz.h"
#include "../ScratchDir.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(ReplayFuzzTest, DamagedRecordingsAreRefusedInOneLineOrReadBackTheSame) {
    enginetest::ReplayFuzzer fuzzer(testsupport::ScratchDir("replay-fuzz"), 26);
    for (int i = 0; i < 3000; ++i) {
        try {
            fuzzer.RunOnce(50);
        } catch (const std::exception& e) {
            FAIL() << "input " << i << ": " << e.what();
        }
    }
    EXPECT_GT(fuzzer.Refused(), 1000u);
    EXPECT_LT(fuzzer.Refused(), 3000u); // some damage still reads: the readers' other promises were checked
}
