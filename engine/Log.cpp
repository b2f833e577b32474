/*
 * Writes messages to stderr unless silenced; LogError counts before testing the quiet flag, while
 * LogNotice leaves the count alone.
 */
#include "engine/Log.h"

namespace engine {

namespace {
bool quietLog = false;
int errors = 0;
} // namespace

void LogError(const std::string& message) {
    ++errors;
    if (!quietLog) std::fprintf(stderr, "error: %s\n", message.c_str());
}

void LogNotice(const std::string& message) {
    if (!quietLog) std::fprintf(stderr, "%s\n", message.c_str());
}

void SetLogQuiet(bool quiet) {
    quietLog = quiet;
}
int ErrorCount() {
    return errors;
}

} // namespace engine
