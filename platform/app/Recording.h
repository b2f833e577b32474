#pragma once
// The command line's side of recordings: reading a recording to play (refused with one line naming
// why), and the scratch folder its save plays in. Runs record themselves (game/save/KeptRun.h).

#include "engine/replay/ReplayFile.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// The recording in `file`, checked against this game's content; nothing (and `error`) when it
// cannot be played.
std::optional<engine::ReplayReadResult> LoadRecording(const std::filesystem::path& file,
                                                      const std::string& contentRoot, std::string& error);

// A fresh folder for a replay's save, so that playing a run back never writes the player's own.
std::filesystem::path ReplayDataFolder();

} // namespace platform
