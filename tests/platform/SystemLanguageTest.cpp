/*
 * Checks how a locale name turns into "zh", "en" or an empty answer, first from plain strings,
 * then from environment variables.
 */
#include "platform/app/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>

using platform::GameLanguageOf;

TEST(SystemLanguage, ChineseForAnyChineseLocaleEnglishForEveryOther) {
    struct Case {
        const char* locale;
        const char* language;
    };
    // The language part must match whole and in either case: "ZH_tw" gives "zh", but "zhx" falls
    // to "en". "C" and "POSIX" name no language, so they give an empty string.
    const Case cases[] = {
        {"zh", "zh"}, {"zh_CN", "zh"}, {"zh-Hant-TW", "zh"}, {"ZH_tw", "zh"}, {"en", "en"}, {"en_US", "en"},
        {"ja", "en"}, {"de-AT", "en"}, {"zu", "en"},         {"zhx", "en"},   {"C", ""},    {"POSIX", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameLanguageOf(c.locale), c.language) << c.locale;
}

TEST(SystemLanguage, FollowsTheLocaleTheSystemPrefers) {
    // On Linux SDL reads LANG at each call, then LANGUAGE's list of fallbacks.
    unsetenv("LANGUAGE");
    setenv("LANG", "zh_TW.UTF-8", 1);
    EXPECT_EQ(platform::SystemLanguage(), "zh");
    setenv("LANG", "fr_FR.UTF-8", 1);
    setenv("LANGUAGE", "zh_CN:en", 1);
    EXPECT_EQ(platform::SystemLanguage(), "en"); // the first choice decides
    // Left set, LANGUAGE would still offer zh_CN beside the C locale.
    unsetenv("LANGUAGE");
    setenv("LANG", "C.UTF-8", 1);
    EXPECT_EQ(platform::SystemLanguage(), "");
}
