/*
 * Feeds argument lists to ParseCommandLine and checks both halves of its result: the options when
 * the error text is empty, and the error text when an argument is bad. Good input is tried as one
 * long list, absent input against the defaults, and bad input through a table of cases. The last
 * test holds the usage text against the flag table, so a flag added to the table must show up in
 * the help as well.
 */
#include "platform/app/CommandLine.h"

#include <gtest/gtest.h>

using platform::CommandLineResult;
using platform::ParseCommandLine;

namespace {

CommandLineResult Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

} // namespace

TEST(AppCommandLine, GoodFlagsFillTheOptions) {
    // Values are given both as a separate argument and after an equals sign. The seed is 2^64 - 1,
    // the largest 64-bit unsigned number. The two --debug flags add up, and the empty item between
    // the two commas is dropped.
    CommandLineResult r = Parse({"--headless", "--frames", "600", "--screenshot", "shot.png", "--scene=game",
                                 "--seed", "18446744073709551615", "--data-dir", "/tmp/d", "--debug",
                                 "allUnlocked,,shortLevel", "--debug=madeUp", "--run-unfocused"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 600u);
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_EQ(r.options.scene, "game");
    EXPECT_EQ(r.options.seed, 18446744073709551615ull);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    // Names are kept as given, unknown ones too: the game decides what they mean.
    EXPECT_EQ(r.options.debugSwitches, (std::vector<std::string>{"allUnlocked", "shortLevel", "madeUp"}));
    EXPECT_TRUE(r.options.runUnfocused);
    EXPECT_FALSE(r.options.help);
}

TEST(AppCommandLine, NothingGivenMeansDefaults) {
    CommandLineResult r = Parse({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    EXPECT_FALSE(r.options.frames.has_value());
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_TRUE(r.options.debugSwitches.empty());
    // An explicit 0 is a value of its own, distinct from the unset optional checked above.
    EXPECT_EQ(Parse({"--frames", "0"}).options.frames, 0u);
    EXPECT_TRUE(Parse({"--help"}).options.help);
}

TEST(AppCommandLine, BadFlagsSayWhatIsWrong) {
    struct Case {
        std::vector<std::string_view> args;
        const char* mentions;
    };
    // The --seed row is above 2^64 - 1, so it has to be refused rather than wrapped round.
    const Case cases[] = {
        {{"--frobnicate"}, "--frobnicate"},
        {{"stray"}, "stray"},
        {{"--frames"}, "--frames"},
        {{"--frames", "ten"}, "ten"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "12x"}, "12x"},
        {{"--frames="}, "--frames"},
        {{"--seed", "99999999999999999999"}, "--seed"},
        {{"--screenshot", "--headless"}, "--screenshot"}, // a flag is not taken for a file name
        {{"--scene="}, "--scene"},
        {{"--debug", ",,"}, "--debug"},
        {{"--headless=yes"}, "--headless"},
    };
    for (const Case& c : cases) {
        CommandLineResult r = Parse(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos)
            << "error: '" << r.error << "' for " << c.args[0];
        // The message has to stay on one line.
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
    }
}

TEST(AppCommandLine, UsageListsEveryFlag) {
    std::string usage = platform::UsageText("breathroad");
    for (const platform::CommandLineFlag& f : platform::CommandLineFlags())
        EXPECT_NE(usage.find(f.name), std::string::npos) << f.name;
}
