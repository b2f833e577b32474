#pragma once
// The command line's side of recordings: what a recording's header holds for this launch, reading
// a recording to play (refused with one line naming why), and writing one when the run ends.

#include "engine/replay/ReplayFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

struct CommandLine;

// The start of a recorded run as this launch sets it up; the save text as it is stored now.
engine::ReplayHeader RecordingHeader(const platform::CommandLine& options, const std::string& contentRoot,
                                     uint64_t seed, const std::string& scene, const std::string& saveText);

// The recording in `file`, checked against this game's content; nothing (and `error`) when it
// cannot be played.
std::optional<engine::ReplayReadResult> LoadRecording(const std::filesystem::path& file,
                                                      const std::string& contentRoot, std::string& error);

// Writes atomically, so an interrupted write never leaves half a recording under the name.
bool WriteRecording(const std::filesystem::path& file, const std::string& bytes, std::string& error);

// A fresh folder for a replay's save, so that playing a run back never writes the player's own.
std::filesystem::path ReplayDataFolder();

} // namespace platform
