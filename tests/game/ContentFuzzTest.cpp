// Mutated content never aborts or throws out of the loader (the longer run: tests/fuzz).

#include "ContentFuzz.h"
#include "../ScratchDir.h"

#include <gtest/gtest.h>

TEST(ContentFuzzTest, MutatedTemplatesScenesAndRecordsOnlyEverGiveErrors) {
    engine::SetLogQuiet(true);
    gametest::ContentFuzzer fuzzer(std::string(GAME_SOURCE_DIR) + "/content",
                                   testsupport::ScratchDir("content-fuzz-suite"), 20261223);
    for (int i = 0; i < 400; ++i) {
        ASSERT_NO_THROW(fuzzer.RunOnce(100)) << fuzzer.LastFile() << ":\n" << fuzzer.LastInput();
    }
    EXPECT_GT(fuzzer.ErrorsReported(), 0u);
    engine::SetLogQuiet(false);
}
