/*
 * Checks that a recording can be read and fits this game's content, and makes the temporary folder
 * a replay saves into.
 */
#include "platform/app/Recording.h"

#include <random>
#include <unistd.h>

namespace platform {

std::optional<engine::ReplayReadResult> LoadRecording(const std::filesystem::path& file,
                                                      const std::string& contentRoot, std::string& error) {
    engine::ReplayReadResult r = engine::ReadReplayFile(file);
    if (!r.error.empty()) {
        error = r.error;
        // These reader messages lack a subject, so "it is" completes the sentence.
        if (r.error.starts_with("damaged") || r.error.starts_with("too")) error = "it is " + r.error;
        return std::nullopt;
    }
    const std::string digest = engine::ContentDigest(contentRoot);
    // Recorded input replayed over different content could lead to a different run, so the digests
    // must be equal.
    if (r.header.contentDigest != digest) {
        error =
            "it was made with other content (" + r.header.contentDigest + "; this game has " + digest + ")";
        return std::nullopt;
    }
    return r;
}

std::filesystem::path ReplayDataFolder() {
    std::random_device device;
    // The process id and a random number keep replays running side by side in separate folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("breathroad-replay-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace platform
