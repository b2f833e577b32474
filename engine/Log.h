#pragma once
// Messages for the person running the game: content and user errors, notices. Gameplay code does
// not log; loaders and platform code say what went wrong and where.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine {

void LogError(const std::string& message);
void LogNotice(const std::string& message);
// Tests silence expected messages; counts still go up.
void SetLogQuiet(bool quiet);
int ErrorCount();

} // namespace engine

// A programmer's mistake: stop with a message in every build.
#define GAME_ASSERT(cond, msg)                                                                               \
    do {                                                                                                     \
        if (!(cond)) {                                                                                       \
            std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #cond, msg);      \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (0)
