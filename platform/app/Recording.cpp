#include "platform/app/Recording.h"

#include "engine/Json.h"
#include "platform/app/CommandLine.h"

#include <fstream>
#include <random>
#include <unistd.h>

namespace platform {

engine::ReplayHeader RecordingHeader(const platform::CommandLine& options, const std::string& contentRoot,
                                     uint64_t seed, const std::string& scene, const std::string& saveText) {
    engine::ReplayHeader h;
    h.contentDigest = engine::ContentDigest(contentRoot);
    h.seed = seed;
    h.scene = scene;
    h.saveText = saveText;
    std::string ignored;
    if (auto save = engine::ParseJson(saveText, "save", ignored)) {
        h.character = engine::JsonTextOr(*save, "currentCharacter");
        h.level = engine::JsonTextOr(*save, "currentLevel");
    }
    h.debugSwitches = options.debugSwitches;
    h.breaths = options.breaths;
    return h;
}

std::optional<engine::ReplayReadResult> LoadRecording(const std::filesystem::path& file,
                                                      const std::string& contentRoot, std::string& error) {
    engine::ReplayReadResult r = engine::ReadReplayFile(file);
    if (!r.error.empty()) {
        error = r.error;
        if (r.error.starts_with("damaged") || r.error.starts_with("too")) error = "it is " + r.error;
        return std::nullopt;
    }
    const std::string digest = engine::ContentDigest(contentRoot);
    if (r.header.contentDigest != digest) {
        error =
            "it was made with other content (" + r.header.contentDigest + "; this game has " + digest + ")";
        return std::nullopt;
    }
    return r;
}

bool WriteRecording(const std::filesystem::path& file, const std::string& bytes, std::string& error) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            error = "cannot write " + temp.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        error = "cannot move the recording into " + file.string() + ": " + ec.message();
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

std::filesystem::path ReplayDataFolder() {
    std::random_device device;
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("breathroad-replay-" + std::to_string(::getpid()) + "-" + std::to_string(device()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace platform
