// A seeded short run of the settings and save fuzzer (the long run: build/<preset>/tests/settings_fuzz).

#include "SettingsFuzz.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(SettingsFuzzTest, MutatedSettingsAndSavesReadWithinTheirRulesOrNotAtAll) {
    engine::SetLogQuiet(true);
    gametest::SettingsFuzzer fuzzer(26);
    for (int i = 0; i < 3000; ++i) {
        try {
            fuzzer.RunOnce();
        } catch (const std::exception& e) {
            FAIL() << "input " << i << ": " << e.what() << "\n" << fuzzer.LastInput();
        }
    }
    engine::SetLogQuiet(false);
    EXPECT_GT(fuzzer.Accepted(), 100u);
}
