#pragma once
// A recorded run: what is needed to play it again exactly, and its compact file form.
//
// A run is reproducible because every random draw comes from one seeded source and the world only
// moves through World::Tick(frame time). So a replay holds the start (seed, save text, settings
// that change play, the scene) and, for every ticked frame, the frame time and what the player did
// before it: the input state and the pointer events sent to the interface. Playing it back feeds
// the same frames to the same world and ends in the same state.
//
// The file is binary, because a ten-minute run is 36,000 frames and most frames repeat the last
// one: "BRRP", a format version, a JSON header (small, readable with any tool, and extensible
// without a format change) closed by a CRC-32 of everything before it, then the frames in parts,
// each part its frame count, its size, one flag byte per frame naming what changed since the
// frame before followed by only those values, and a CRC-32 of the part. A damaged file is refused
// instead of silently playing another run; a run kept while it is played is a whole file after
// every part. Versions 1 and 2 (the frames in one piece, one CRC-32 at the end) still play.
//
// A run's recording starts where the run starts, as the game scene loads: its header holds the
// world's clocks and the random source as they were then (RunStart), so it plays again from that
// point in a new world. A recording without one starts with the process.
//
//   ReplayHeader header{...};
//   ReplayWriter w(header);
//   w.AddFrame(frame);             // once per ticked frame
//   std::string bytes = w.Finish();
//   ReplayReadResult r = ReadReplay(bytes); // r.error names why a file is refused

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Time.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The world as a run began: what a new world takes on to play the run again exactly.
struct RunStart {
    uint32_t random[4] = {};  // the random source's state
    TimeState time;           // the world's clocks
    bool sceneChange = false; // the run opened from behind the scene change's mask (from the title)
};

struct ReplayHeader {
    // 3: the header and the frames in parts, each with its checksum; a run's start. 2: pointers
    // include mouse-wheel turns. Version 1 files are the same without them, and still play.
    static constexpr uint32_t kFormatVersion = 3;
    static constexpr uint32_t kOldestReadVersion = 1;

    std::string contentDigest;              // ContentDigest() of the content it was made with
    uint64_t seed = 0;                      // the random source's seed
    std::string scene;                      // the first scene
    std::string saveText;                   // the save record at the start ("" for a fresh player)
    std::string character;                  // for people reading the header; the save holds them
    std::string level;                      //
    std::vector<std::string> debugSwitches; // designer switches in force
    std::string breaths;                    // the breath preset, as on the command line
    std::string autoChoose;                 // how choice panels are answered without a player
    std::string preferencesText;            // the player's settings at the start ("" when not kept)
    std::optional<RunStart> start;          // a run's recording: the world as the run began
};

// One pointer event sent to the interface before a frame's tick.
struct ReplayPointer {
    enum Kind : uint8_t { Down, Move, Up, Scroll };
    Kind kind = Down;
    int32_t pointer = 0; // the interface's pointer id (mouse -1, touches 0 and up)
    Vector2 position;    // canvas pixels, top left, y down
    Vector2 notches;     // a Scroll's wheel turn (y > 0 away from the user); zero otherwise
};

struct ReplayFrame {
    float frameTime = 0; // real seconds handed to World::Tick
    InputState input;
    std::vector<ReplayPointer> pointers; // in the order they were sent
};

class ReplayWriter {
public:
    // `version` other than the current one only to make files of the older formats (tests).
    explicit ReplayWriter(const ReplayHeader& header, uint32_t version = ReplayHeader::kFormatVersion);
    void AddFrame(const ReplayFrame& frame);
    size_t FrameCount() const { return frames_; }
    // The file as it stands: the frames added so far close a part. More frames may follow.
    const std::string& Bytes();
    // The whole file; the writer is spent afterwards.
    std::string Finish();

private:
    void ClosePart();

    uint32_t version_;
    std::string bytes_; // the header and the closed parts
    std::string part_;  // the frames of the part not yet closed
    size_t partFrames_ = 0;
    ReplayFrame last_;
    size_t frames_ = 0;
};

struct ReplayReadResult {
    ReplayHeader header;
    std::vector<ReplayFrame> frames;
    std::string error; // one line saying why the file cannot be played; empty when it can
    uint32_t version = 0;
};

// What a replay may be, so that a hostile or mistaken file cannot take the machine's memory: a
// ten-minute run is about 200 KB, so 16 MiB holds over ten hours; a frame takes a byte on disk and
// about a hundred in memory, so the frames are counted too (2^21 is nearly ten hours at 60 frames
// a second) and the header is at most 1 MiB. Larger files are refused with their size.
struct ReplayLimits {
    static constexpr uint64_t kMaxFileBytes = 16u << 20;
    static constexpr uint64_t kMaxHeaderBytes = 1u << 20;
    static constexpr size_t kMaxFrames = size_t{1} << 21;
};

ReplayReadResult ReadReplay(std::string_view bytes);

// Reads and checks the replay file at `path`: it must be a regular file (not a folder, a device or
// a pipe) no larger than the limit; its magic, version and header size are read and checked before
// the body is, so a file that is not a replay costs eight bytes. `error` says why it is refused.
ReplayReadResult ReadReplayFile(const std::filesystem::path& path);

// The CRC-32 (IEEE) that closes a replay file, over every byte before it.
uint32_t ReplayChecksum(std::string_view bytes);

// A digest of every file under the content folder (paths and bytes, in a fixed order), so a replay
// made with other content is recognised. Not a security measure: it tells versions apart. Each
// folder is read once per process; later calls give the digest found then.
std::string ContentDigest(const std::string& contentRoot);

} // namespace engine
