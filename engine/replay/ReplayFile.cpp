/*
 * Turns a recorded run into bytes and reads it back. ReplayWriter puts down the magic, the version
 * and a JSON header, then a flag byte per frame followed by the fields that changed. Reading runs
 * the other way: ReadReplayFile loads the bytes, CheckPrelude turns down hopeless files early, and
 * ReadReplay has the checksums compared before FrameDecoder rebuilds the frames. Writer and
 * decoder each keep the last frame as the base for the next, so frames must be decoded in the
 * order they were added. ContentDigest stands apart: it hashes a content folder into a short text.
 */
#include "engine/replay/ReplayFile.h"

#include "engine/Json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace engine {

namespace {

constexpr char kMagic[4] = {'B', 'R', 'R', 'P'};
constexpr int kKeyCount = static_cast<int>(Key::Count);
static_assert(kKeyCount <= 32, "key masks are stored in 32 bits");

// What a frame's flag byte says follows it.
enum FrameFlag : uint8_t {
    // The fields follow the flag byte in the order of these bits, lowest first, and FrameDecoder
    // takes them in the same order. A byte of 0x05, for instance, announces a new frame time and
    // then a new mask of held keys.
    kFrameTime = 1 << 0,
    kAxes = 1 << 1,
    kHeld = 1 << 2,
    kPressed = 1 << 3,
    kJoystick = 1 << 4,
    kPointers = 1 << 5,
};

} // namespace

// A CRC-32 that takes the low bit first. Each table row holds what eight one-bit steps do to one
// byte value, so the loop needs one lookup per byte. Starting from all ones makes leading zero
// bytes count; empty input gives 0.
uint32_t ReplayChecksum(std::string_view bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

namespace {

// Bit i stands for the key with number i, so keys 0 and 3 give 1 + 8 = 9. The numbering of Key is
// thereby part of the file format: moving a key changes what older recordings press.
uint32_t KeyMask(const bool (&keys)[kKeyCount]) {
    uint32_t mask = 0;
    for (int i = 0; i < kKeyCount; ++i)
        if (keys[i]) mask |= 1u << i;
    return mask;
}

void SetKeys(bool (&keys)[kKeyCount], uint32_t mask) {
    for (int i = 0; i < kKeyCount; ++i)
        keys[i] = (mask >> i) & 1u;
}

// Floats are compared and stored by their bits: a replay must hand the world exactly the values
// it saw, and -0 or a NaN must not be "equal" to something else.
uint32_t Bits(float f) {
    return std::bit_cast<uint32_t>(f);
}

void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutFloat(std::string& out, float f) {
    PutU32(out, Bits(f));
}
// Seven bits a byte, lowest group first, the top bit saying that more follow. 300 becomes AC 02:
// 300 & 0x7F is 2C, marked with 80, and 300 >> 7 is 2. Zero still takes one byte, written after
// the loop.
void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<char>((v & 0x7F) | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<char>(v));
}

// Reads the body; every read says whether the bytes were there.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ >= bytes_.size(); }
    size_t At() const { return at_; }
    bool U8(uint8_t& v) {
        if (at_ + 1 > bytes_.size()) return false;
        v = static_cast<uint8_t>(bytes_[at_++]);
        return true;
    }
    bool U32(uint32_t& v) {
        if (at_ + 4 > bytes_.size()) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += 4;
        return true;
    }
    bool Float(float& f) {
        uint32_t v;
        if (!U32(v)) return false;
        f = std::bit_cast<float>(v);
        return true;
    }
    bool Varint(uint64_t& v) {
        v = 0;
        // The shift runs from 0 to 63, ten bytes at most, which is what a 64-bit value can need. A
        // tenth byte that still announces another falls out of the loop and fails, so damaged
        // bytes cannot push the shift past the width of v.
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b;
            if (!U8(b)) return false;
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Text(size_t size, std::string& out) {
        if (at_ + size > bytes_.size()) return false;
        out.assign(bytes_.substr(at_, size));
        at_ += size;
        return true;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
};

std::string HeaderText(const ReplayHeader& h) {
    OrderedJson j;
    j["contentDigest"] = h.contentDigest;
    j["seed"] = std::to_string(h.seed); // as text: JSON readers lose 64-bit integers
    j["scene"] = h.scene;
    j["character"] = h.character;
    j["level"] = h.level;
    j["debugSwitches"] = h.debugSwitches;
    j["breaths"] = h.breaths;
    j["autoChoose"] = h.autoChoose;
    j["save"] = h.saveText;
    if (!h.preferencesText.empty()) j["preferences"] = h.preferencesText;
    if (h.start) {
        // Clocks by their bits, as text: a continued run must find them exactly as they were.
        const RunStart& st = *h.start;
        OrderedJson start;
        start["random"] = {st.random[0], st.random[1], st.random[2], st.random[3]};
        const TimeState& t = st.time;
        // Three 32-bit values as numbers, then seven 64-bit ones as text, read back by position in
        // ParseRunStart: reordering or adding one means changing both sides and the size check
        // there. A timeScale of 1.0 is stored as 1065353216, the number with the same bits.
        start["time"] = {Bits(t.timeScale),
                         Bits(t.deltaTime),
                         Bits(t.unscaledDeltaTime),
                         std::to_string(std::bit_cast<uint64_t>(t.time)),
                         std::to_string(std::bit_cast<uint64_t>(t.unscaledTime)),
                         std::to_string(std::bit_cast<uint64_t>(t.fixedTime)),
                         std::to_string(std::bit_cast<uint64_t>(t.accumulator)),
                         std::to_string(t.frameCount),
                         std::to_string(t.fixedStepCount),
                         std::to_string(t.startPasses)};
        start["sceneChange"] = st.sceneChange;
        j["start"] = start;
    }
    return j.dump();
}

// Reads the run's start; false when any part of it is missing or malformed.
bool ParseRunStart(const Json& j, RunStart& st) {
    auto u32 = [](const Json& v, uint32_t& out) {
        if (!v.is_number_unsigned() || v.get<uint64_t>() > UINT32_MAX) return false;
        out = static_cast<uint32_t>(v.get<uint64_t>());
        return true;
    };
    // UINT64_MAX has 20 digits, hence the length limit. A 20-digit text may still be too large,
    // and std::stoull then throws, which counts as malformed.
    auto u64 = [](const Json& v, uint64_t& out) {
        if (!v.is_string()) return false;
        const std::string text = v.get<std::string>();
        if (text.empty() || text.size() > 20 || text.find_first_not_of("0123456789") != std::string::npos)
            return false;
        try {
            out = std::stoull(text);
        } catch (...) {
            return false;
        }
        return true;
    };
    if (!j.is_object() || !j.contains("random") || !j.contains("time")) return false;
    const Json& random = j["random"];
    const Json& time = j["time"];
    if (!random.is_array() || random.size() != 4 || !time.is_array() || time.size() != 10) return false;
    for (int i = 0; i < 4; ++i)
        if (!u32(random[i], st.random[i])) return false;
    // The clocks go to locals first, and st.time is filled only once all ten have been read.
    // st.random may be partly written on failure, so the caller must drop st when this returns
    // false, as ParseHeader does.
    uint32_t f[3];
    uint64_t d[7];
    for (int i = 0; i < 3; ++i)
        if (!u32(time[i], f[i])) return false;
    for (int i = 0; i < 7; ++i)
        if (!u64(time[3 + i], d[i])) return false;
    TimeState& t = st.time;
    t.timeScale = std::bit_cast<float>(f[0]);
    t.deltaTime = std::bit_cast<float>(f[1]);
    t.unscaledDeltaTime = std::bit_cast<float>(f[2]);
    t.time = std::bit_cast<double>(d[0]);
    t.unscaledTime = std::bit_cast<double>(d[1]);
    t.fixedTime = std::bit_cast<double>(d[2]);
    t.accumulator = std::bit_cast<double>(d[3]);
    t.frameCount = d[4];
    t.fixedStepCount = d[5];
    t.startPasses = d[6];
    t.inFixedStep = false;
    st.sceneChange = j.value("sceneChange", false);
    return true;
}

// False when the text is not a JSON object, the seed is not a plain unsigned 64-bit number, the
// start or the switch list is malformed, or the content digest is empty. h may be partly filled by
// then, so its contents count only after true.
bool ParseHeader(const std::string& text, ReplayHeader& h) {
    std::string error;
    std::optional<Json> j = ParseJson(text, "replay header", error);
    if (!j || !j->is_object()) return false;
    h.contentDigest = JsonTextOr(*j, "contentDigest");
    const std::string seed = JsonTextOr(*j, "seed");
    // Without the digit test std::stoull would accept a minus sign and wrap, turning "-1" into the
    // largest 64-bit seed.
    if (seed.empty() || seed.find_first_not_of("0123456789") != std::string::npos) return false;
    try {
        h.seed = std::stoull(seed);
    } catch (...) {
        return false;
    }
    h.scene = JsonTextOr(*j, "scene");
    h.character = JsonTextOr(*j, "character");
    h.level = JsonTextOr(*j, "level");
    h.breaths = JsonTextOr(*j, "breaths");
    h.autoChoose = JsonTextOr(*j, "autoChoose");
    h.saveText = JsonTextOr(*j, "save");
    h.preferencesText = JsonTextOr(*j, "preferences");
    h.start.reset();
    if (auto it = j->find("start"); it != j->end()) {
        RunStart st;
        if (!ParseRunStart(*it, st)) return false;
        h.start = st;
    }
    h.debugSwitches.clear();
    if (auto it = j->find("debugSwitches"); it != j->end()) {
        if (!it->is_array()) return false;
        for (const Json& s : *it) {
            if (!s.is_string()) return false;
            h.debugSwitches.push_back(s.get<std::string>());
        }
    }
    return !h.contentDigest.empty();
}

bool SameJoystick(const InputState& a, const InputState& b) {
    return a.joystickActive == b.joystickActive && Bits(a.joystickValue.x) == Bits(b.joystickValue.x) &&
           Bits(a.joystickValue.y) == Bits(b.joystickValue.y) &&
           Bits(a.joystickCenter.x) == Bits(b.joystickCenter.x) &&
           Bits(a.joystickCenter.y) == Bits(b.joystickCenter.y);
}

} // namespace

// The header goes out at once, so it must be complete when the writer is made. The version fixes
// the layout for good: before version 3 frames go straight into bytes_, and a single checksum
// closes the file in Finish.
ReplayWriter::ReplayWriter(const ReplayHeader& header, uint32_t version) : version_(version) {
    bytes_.append(kMagic, sizeof kMagic);
    PutU32(bytes_, version);
    const std::string text = HeaderText(header);
    PutVarint(bytes_, text.size());
    bytes_ += text;
    // From version 3 the header has its own checksum, and the frames follow in parts that each
    // carry theirs, so a file kept while the run is played is whole after every part.
    if (version_ >= 3) PutU32(bytes_, ReplayChecksum(bytes_));
}

// Appends one frame as its differences from last_. For the first frame last_ is a default
// ReplayFrame, the same state FrameDecoder starts from; if the two differed, unchanged fields
// would decode wrongly.
void ReplayWriter::AddFrame(const ReplayFrame& f) {
    std::string& out = version_ >= 3 ? part_ : bytes_;
    const InputState& in = f.input;
    const InputState& was = last_.input;
    uint8_t flags = 0;
    // The first frame states its time even when it equals the default: FrameDecoder refuses a
    // first frame without one. Equal frame times after that cost nothing, so an idle frame is a
    // single zero byte.
    if (frames_ == 0 || Bits(f.frameTime) != Bits(last_.frameTime)) flags |= kFrameTime;
    if (Bits(in.horizontal) != Bits(was.horizontal) || Bits(in.vertical) != Bits(was.vertical))
        flags |= kAxes;
    if (KeyMask(in.held) != KeyMask(was.held)) flags |= kHeld;
    // Pressed keys belong to one frame, so they are written whenever there are any, even the same
    // as last time. Held keys last until a frame changes them.
    if (KeyMask(in.pressed) != 0) flags |= kPressed;
    if (!SameJoystick(in, was)) flags |= kJoystick;
    if (!f.pointers.empty()) flags |= kPointers;

    out.push_back(static_cast<char>(flags));
    if (flags & kFrameTime) PutFloat(out, f.frameTime);
    if (flags & kAxes) {
        PutFloat(out, in.horizontal);
        PutFloat(out, in.vertical);
    }
    if (flags & kHeld) PutVarint(out, KeyMask(in.held));
    if (flags & kPressed) PutVarint(out, KeyMask(in.pressed));
    if (flags & kJoystick) {
        out.push_back(static_cast<char>(in.joystickActive ? 1 : 0));
        PutFloat(out, in.joystickValue.x);
        PutFloat(out, in.joystickValue.y);
        PutFloat(out, in.joystickCenter.x);
        PutFloat(out, in.joystickCenter.y);
    }
    if (flags & kPointers) {
        PutVarint(out, f.pointers.size());
        for (const ReplayPointer& p : f.pointers) {
            out.push_back(static_cast<char>(p.kind));
            // Pointer ids are small and may be negative: zig-zag keeps them one byte.
            PutVarint(out, (static_cast<uint64_t>(p.pointer) << 1) ^ static_cast<uint64_t>(p.pointer >> 31));
            PutFloat(out, p.position.x);
            PutFloat(out, p.position.y);
            if (p.kind == ReplayPointer::Scroll) {
                PutFloat(out, p.notches.x);
                PutFloat(out, p.notches.y);
            }
        }
    }
    last_ = f;
    ++frames_;
    ++partFrames_;
}

// Seals the frames gathered so far as one part: frame count, body size, body, and a checksum over
// all three. last_ is left alone, so the first frame of the next part still builds on the last of
// this one, and parts must be decoded in sequence. With no new frames nothing is written, since
// ReadParts refuses an empty part.
void ReplayWriter::ClosePart() {
    if (version_ < 3 || partFrames_ == 0) return;
    const size_t start = bytes_.size();
    PutVarint(bytes_, partFrames_);
    PutVarint(bytes_, part_.size());
    bytes_ += part_;
    PutU32(bytes_, ReplayChecksum(std::string_view(bytes_).substr(start)));
    part_.clear();
    partFrames_ = 0;
}

// Closes the open part on the way, so each call after new frames adds a part of its own. From
// version 3 on the result is a complete file; older layouts still lack the checksum that Finish
// adds.
const std::string& ReplayWriter::Bytes() {
    ClosePart();
    return bytes_;
}

std::string ReplayWriter::Finish() {
    if (version_ >= 3) {
        ClosePart();
    } else {
        PutU32(bytes_, ReplayChecksum(bytes_));
    }
    return std::move(bytes_);
}

namespace {

std::string SizeText(uint64_t bytes) {
    if (bytes >= (1u << 20)) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Checks the fixed start of a file of `fileSize` bytes whose first bytes are `start`: the magic,
// the format version and the header's size. Says nothing when `start` is too short to tell, so
// the caller's fuller check names the damage.
std::string CheckPrelude(std::string_view start, uint64_t fileSize) {
    if (start.size() < sizeof kMagic || std::memcmp(start.data(), kMagic, sizeof kMagic) != 0)
        return "not a replay file";
    if (fileSize > ReplayLimits::kMaxFileBytes)
        return "too large to be a replay: " + SizeText(fileSize) + ", and a replay is at most " +
               SizeText(ReplayLimits::kMaxFileBytes);
    Cursor head(start.substr(sizeof kMagic));
    uint32_t version = 0;
    if (!head.U32(version)) return "";
    if (version < ReplayHeader::kOldestReadVersion || version > ReplayHeader::kFormatVersion)
        return "made by replay format version " + std::to_string(version) + "; this game reads versions " +
               std::to_string(ReplayHeader::kOldestReadVersion) + " to " +
               std::to_string(ReplayHeader::kFormatVersion);
    uint64_t headerSize = 0;
    if (!head.Varint(headerSize)) return "";
    if (headerSize > ReplayLimits::kMaxHeaderBytes || headerSize > fileSize)
        return "damaged: its header cannot be read (it claims " + SizeText(headerSize) + ")";
    return "";
}

// The magic, the version and the longest header size.
constexpr size_t kPreludeBytes = sizeof kMagic + 4 + 10;

} // namespace

namespace {

bool AllFinite(const ReplayFrame& f) {
    const InputState& in = f.input;
    bool ok = std::isfinite(f.frameTime) && std::isfinite(in.horizontal) && std::isfinite(in.vertical) &&
              std::isfinite(in.joystickValue.x) && std::isfinite(in.joystickValue.y) &&
              std::isfinite(in.joystickCenter.x) && std::isfinite(in.joystickCenter.y);
    for (const ReplayPointer& p : f.pointers)
        ok = ok && std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.notches.x) &&
             std::isfinite(p.notches.y);
    return ok;
}

// Decodes frames one after another; each frame says only what changed since the one before.
class FrameDecoder {
public:
    // Scroll events are accepted from version 2 on; in an older file the highest kind is Up, and a
    // larger number is damage.
    explicit FrameDecoder(uint32_t version)
        : lastKind_(version >= 2 ? ReplayPointer::Scroll : ReplayPointer::Up) {}
    // Reads every frame of `in` into `frames`; the error, or "".
    std::string ReadAll(Cursor& in, std::vector<ReplayFrame>& frames) {
        while (!in.AtEnd()) {
            // The parts of a version 3 file share one frames vector, so only the very first frame
            // of the run counts as first; a later part may open with a frame that leaves its time
            // out.
            const bool ok = Next(in, frames.empty());
            if (ok && frames.size() >= ReplayLimits::kMaxFrames)
                return "too long to be a replay: more than " + std::to_string(ReplayLimits::kMaxFrames) +
                       " frames";
            if (!ok) return "damaged: frame " + std::to_string(frames.size() + 1) + " cannot be read";
            // The game never records a number that is not finite (its clock and its input give none),
            // and one would reach every position and grid cell of the world: it is damage.
            if (!AllFinite(f_))
                return "damaged: frame " + std::to_string(frames.size() + 1) +
                       " holds a number that is not finite";
            frames.push_back(f_);
        }
        return "";
    }

private:
    // Updates f_ in place, so a field whose flag is missing keeps the value of the frame before.
    // After a failed read f_ may be half updated; ReadAll stops there and does not push it.
    bool Next(Cursor& in, bool first) {
        ReplayFrame& f = f_;
        uint8_t flags = 0;
        // 0x3F covers the six flags of FrameFlag. An unknown bit would announce data of unknown
        // length, after which nothing could be placed, so the frame is refused.
        bool ok = in.U8(flags) && !(flags & ~0x3F) && (!first || (flags & kFrameTime));
        if (ok && (flags & kFrameTime)) ok = in.Float(f.frameTime);
        if (ok && (flags & kAxes)) ok = in.Float(f.input.horizontal) && in.Float(f.input.vertical);
        uint64_t mask = 0;
        if (ok && (flags & kHeld)) {
            ok = in.Varint(mask);
            SetKeys(f.input.held, static_cast<uint32_t>(mask));
        }
        mask = 0;
        if (ok && (flags & kPressed)) ok = in.Varint(mask);
        // Runs with or without the flag: mask was reset to 0, so a frame without kPressed clears
        // the presses of the one before.
        SetKeys(f.input.pressed, static_cast<uint32_t>(mask));
        if (ok && (flags & kJoystick)) {
            uint8_t active = 0;
            ok = in.U8(active) && in.Float(f.input.joystickValue.x) && in.Float(f.input.joystickValue.y) &&
                 in.Float(f.input.joystickCenter.x) && in.Float(f.input.joystickCenter.y);
            f.input.joystickActive = active != 0;
        }
        f.pointers.clear();
        if (ok && (flags & kPointers)) {
            uint64_t count = 0;
            ok = in.Varint(count) && count < 1024;
            for (uint64_t i = 0; ok && i < count; ++i) {
                ReplayPointer p;
                uint8_t kind = 0;
                uint64_t zig = 0;
                ok = in.U8(kind) && kind <= lastKind_ && in.Varint(zig) && in.Float(p.position.x) &&
                     in.Float(p.position.y);
                p.kind = static_cast<ReplayPointer::Kind>(kind);
                if (ok && p.kind == ReplayPointer::Scroll)
                    ok = in.Float(p.notches.x) && in.Float(p.notches.y);
                // Undoes the zig-zag: the low bit is the sign, and ~(zig & 1) + 1 is 0 or all
                // ones. So 1 gives 0 ^ all ones = -1, and 4 gives 2 ^ 0 = 2.
                p.pointer = static_cast<int32_t>((zig >> 1) ^ (~(zig & 1) + 1));
                f.pointers.push_back(p);
            }
        }
        return ok;
    }

    uint8_t lastKind_;
    ReplayFrame f_;
};

bool ReadHeader(Cursor& in, ReplayHeader& header) {
    uint64_t headerSize = 0;
    std::string headerText;
    return in.Varint(headerSize) && headerSize <= ReplayLimits::kMaxHeaderBytes &&
           in.Text(headerSize, headerText) && ParseHeader(headerText, header);
}

// Version 3: the header with its checksum, then parts of frames, each with its own.
void ReadParts(std::string_view bytes, ReplayReadResult& r) {
    constexpr size_t kBase = sizeof kMagic + 4; // the cursor's positions count from here
    Cursor in(bytes.substr(kBase));
    if (!ReadHeader(in, r.header)) {
        r.error = "damaged: its header cannot be read";
        return;
    }
    uint32_t stored = 0;
    // At() already stands past the four checksum bytes, hence the - 4. With a header text of 200
    // bytes its size takes 2, At() is 206, and the checksum covers 8 + 206 - 4 = 210 bytes, from
    // the magic to the end of the header.
    if (!in.U32(stored) || stored != ReplayChecksum(bytes.substr(0, kBase + in.At() - 4))) {
        r.error = "damaged: its header's checksum does not match (cut short or altered)";
        return;
    }
    // One decoder for the whole file, because its last frame must carry over from part to part.
    FrameDecoder decoder(3);
    for (int part = 1; !in.AtEnd(); ++part) {
        const size_t start = in.At();
        uint64_t frames = 0, size = 0;
        std::string body;
        // The body is decoded only after its checksum has matched. The order inside the condition
        // counts: At() gives the end of the part only once the stored checksum has been read.
        const bool whole = in.Varint(frames) && in.Varint(size) && frames > 0 && in.Text(size, body) &&
                           in.U32(stored) &&
                           stored == ReplayChecksum(bytes.substr(kBase + start, in.At() - 4 - start));
        if (!whole) {
            r.error = "damaged: the checksum of part " + std::to_string(part) +
                      " of its frames does not match (cut short or altered)";
            break;
        }
        const size_t before = r.frames.size();
        Cursor frameBytes(body);
        r.error = decoder.ReadAll(frameBytes, r.frames);
        if (r.error.empty() && r.frames.size() - before != frames)
            r.error =
                "damaged: part " + std::to_string(part) + " holds another number of frames than it says";
        if (!r.error.empty()) break;
    }
    // All or nothing: damage in a late part drops the frames of the intact ones before it too,
    // while the header stays filled in.
    if (!r.error.empty()) r.frames.clear();
}

} // namespace

ReplayReadResult ReadReplay(std::string_view bytes) {
    ReplayReadResult r;
    r.error = CheckPrelude(bytes.substr(0, kPreludeBytes), bytes.size());
    if (!r.error.empty()) return r;
    if (bytes.size() < sizeof kMagic + 4) {
        r.error = "damaged: the file ends before its header";
        return r;
    }
    uint32_t version = 0;
    Cursor(bytes.substr(sizeof kMagic)).U32(version);
    r.version = version;
    if (version >= 3) {
        ReadParts(bytes, r);
        return r;
    }
    // The checksum covers the whole file, so any flipped byte past the version is caught here.
    if (bytes.size() < sizeof kMagic + 8) {
        r.error = "damaged: the file is cut short";
        return r;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - 4);
    Cursor tail(bytes.substr(bytes.size() - 4));
    uint32_t stored = 0;
    tail.U32(stored);
    if (stored != ReplayChecksum(body)) {
        r.error = "damaged: its checksum does not match (cut short or altered)";
        return r;
    }
    Cursor in(body.substr(sizeof kMagic + 4));
    if (!ReadHeader(in, r.header)) {
        r.error = "damaged: its header cannot be read";
        return r;
    }
    FrameDecoder decoder(version);
    r.error = decoder.ReadAll(in, r.frames);
    if (!r.error.empty()) r.frames.clear();
    return r;
}

ReplayReadResult ReadReplayFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    ReplayReadResult r;
    std::error_code ec;
    // The kind of file is settled before it is opened, since opening a pipe can block until
    // someone writes to it.
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        r.error = "there is no such file";
        return r;
    }
    if (fs::is_directory(status)) {
        r.error = "it is a folder, not a replay file";
        return r;
    }
    if (!fs::is_regular_file(status)) {
        r.error = "it is not a regular file (a device, a pipe or a socket), so not a replay file";
        return r;
    }
    const uint64_t size = fs::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) {
        r.error = "it cannot be opened";
        return r;
    }
    // The start first: a file that is not a replay, or that is too big to be one, is refused
    // before its body is read. Reads stop at the limit, whatever size the file claims (files
    // under /proc claim 0).
    std::string bytes(static_cast<size_t>(std::min<uint64_t>(size, kPreludeBytes)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    r.error = CheckPrelude(bytes, size);
    if (!r.error.empty()) return r;
    std::array<char, 1 << 16> buffer;
    // May overshoot the limit by at most one buffer. That is enough for ReadReplay to see the real
    // length above kMaxFileBytes and refuse it.
    while (in && bytes.size() <= ReplayLimits::kMaxFileBytes) {
        in.read(buffer.data(), buffer.size());
        bytes.append(buffer.data(), static_cast<size_t>(in.gcount()));
    }
    if (in.bad()) {
        r.error = "it cannot be read";
        return r;
    }
    return ReadReplay(bytes);
}

std::string ContentDigest(const std::string& contentRoot) {
    namespace fs = std::filesystem;
    // Content does not change under a running game, and reading all of it is the dearest part of a
    // start: a process reads each folder once, however many places (the kept run, a recording to
    // play, the records) ask.
    static std::map<std::string, std::string, std::less<>> known;
    // The key is the folder as the caller spells it, so two spellings of one folder are read and
    // remembered separately.
    if (auto it = known.find(contentRoot); it != known.end()) return it->second;
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(contentRoot, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec))
            files.emplace_back(fs::relative(it->path(), contentRoot, ec).generic_string(), it->path());
    // Directory iteration comes in no fixed order, and the hash depends on order; sorting by
    // relative path gives the same digest for the same content wherever the folder lies.
    std::sort(files.begin(), files.end());
    // FNV-1a over each path and its bytes.
    uint64_t hash = 0xcbf29ce484222325ull;
    auto mix = [&hash](const char* data, size_t size) {
        for (size_t i = 0; i < size; ++i) {
            hash ^= static_cast<unsigned char>(data[i]);
            hash *= 0x100000001b3ull;
        }
    };
    std::vector<char> buffer(1 << 16);
    for (const auto& [name, path] : files) {
        // The + 1 mixes in the name's closing zero, which keeps name and bytes apart: file "a"
        // holding "bc" and file "ab" holding "c" would otherwise feed the same bytes.
        mix(name.c_str(), name.size() + 1);
        std::ifstream file(path, std::ios::binary);
        while (file) {
            file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            mix(buffer.data(), static_cast<size_t>(file.gcount()));
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return known.emplace(contentRoot, text).first->second;
}

} // namespace engine
