#include "engine/replay/ReplayFile.h"
#include "../ScratchDir.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace engine;

namespace {

ReplayHeader SampleHeader() {
    ReplayHeader h;
    h.contentDigest = "0123456789abcdef";
    // This is 2^64 - 1, which a double cannot hold exactly, so a reader that takes JSON numbers as
    // doubles would change it.
    h.seed = 18446744073709551615ull; // the largest seed survives the JSON header
    h.scene = "title";
    // Itself JSON, so its quotes must be escaped inside the JSON header and come back unchanged.
    h.saveText = R"({"feather":25,"currentCharacter":"01 tan"})";
    h.character = "01 tan";
    h.level = "01 level one";
    h.debugSwitches = {"shortLevel", "monsterOntHitDead"};
    h.breaths = "water 1=3";
    h.autoChoose = "random";
    return h;
}

// A run's worth of frames with every kind of change: steady stretches, held keys, presses, the
// joystick, mouse and touch pointers, wheel turns, odd frame times.
std::vector<ReplayFrame> SampleFrames(int count) {
    // A fixed seed makes each call with the same count give the same frames, so a failure can be
    // repeated.
    Random::Seed(7);
    std::vector<ReplayFrame> frames;
    ReplayFrame f;
    for (int i = 0; i < count; ++i) {
        // Presses and pointer events belong to one frame and are cleared here. Held keys, axes,
        // joystick and frame time stay in f, which lives outside the loop, and so give the steady
        // stretches.
        for (bool& p : f.input.pressed)
            p = false;
        f.pointers.clear();
        if (i % 97 == 0) f.frameTime = Random::Range(0.001f, 0.05f);
        if (i % 13 == 0) f.input.horizontal = Random::Range(-1.0f, 1.0f);
        // Frame 0 gets -0.0, frame 17 gets 1, frame 34 gets -0.0 again. Negative zero equals zero
        // under ==, so it shows whether the sign bit is kept.
        if (i % 17 == 0) f.input.vertical = (i % 34 == 0) ? -0.0f : 1.0f;
        // Toggles one key, which then stays as it is until the same key is drawn again.
        if (i % 29 == 0) f.input.held[Random::Range(0, static_cast<int>(Key::Count))] ^= true;
        if (i % 31 == 0) f.input.pressed[static_cast<int>(Key::Escape)] = true;
        if (i % 41 == 0) {
            f.input.joystickActive = !f.input.joystickActive;
            f.input.joystickValue = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
            f.input.joystickCenter = {Random::Range(0.0f, 1080.0f), Random::Range(0.0f, 1920.0f)};
        }
        if (i % 53 == 0) {
            f.pointers.push_back({ReplayPointer::Down, -1, {540, 960}});
            f.pointers.push_back({ReplayPointer::Move, 3, {541.5f, 970}});
            f.pointers.push_back({ReplayPointer::Up, -2, {1080, 0}});
            f.pointers.push_back({ReplayPointer::Scroll, -1, {300, 700.25f}, {0, -3}});
        }
        frames.push_back(f);
    }
    return frames;
}

// Floats that must match to the bit go through memcmp, because == would accept 0.0 for -0.0. The
// trace adds the frame number to each failure.
void ExpectSameFrame(const ReplayFrame& a, const ReplayFrame& b, size_t i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    EXPECT_EQ(std::memcmp(&a.frameTime, &b.frameTime, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&a.input.horizontal, &b.input.horizontal, sizeof(float)), 0);
    EXPECT_EQ(std::memcmp(&a.input.vertical, &b.input.vertical, sizeof(float)), 0);
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
        EXPECT_EQ(a.input.held[k], b.input.held[k]);
        EXPECT_EQ(a.input.pressed[k], b.input.pressed[k]);
    }
    EXPECT_EQ(a.input.joystickActive, b.input.joystickActive);
    EXPECT_EQ(a.input.joystickValue, b.input.joystickValue);
    EXPECT_EQ(a.input.joystickCenter, b.input.joystickCenter);
    // A fatal failure here leaves this helper but not the caller's loop; it keeps the loop below
    // from indexing past the shorter list.
    ASSERT_EQ(a.pointers.size(), b.pointers.size());
    for (size_t p = 0; p < a.pointers.size(); ++p) {
        EXPECT_EQ(a.pointers[p].kind, b.pointers[p].kind);
        EXPECT_EQ(a.pointers[p].pointer, b.pointers[p].pointer);
        EXPECT_EQ(a.pointers[p].position, b.pointers[p].position);
        EXPECT_EQ(a.pointers[p].notches, b.pointers[p].notches);
    }
}

// `version` 2 writes the format before the parts, to make files of the older formats.
std::string Write(const ReplayHeader& h, const std::vector<ReplayFrame>& frames,
                  uint32_t version = ReplayHeader::kFormatVersion) {
    ReplayWriter w(h, version);
    for (const ReplayFrame& f : frames)
        w.AddFrame(f);
    return w.Finish();
}

} // namespace

TEST(ReplayFileTest, EveryFrameComesBackBitForBit) {
    const ReplayHeader h = SampleHeader();
    const std::vector<ReplayFrame> frames = SampleFrames(5000);
    ReplayReadResult r = ReadReplay(Write(h, frames));
    // Stops here on a refused file, so the checks below do not bury the reason under mismatches.
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.header.contentDigest, h.contentDigest);
    EXPECT_EQ(r.header.seed, h.seed);
    EXPECT_EQ(r.header.scene, h.scene);
    EXPECT_EQ(r.header.saveText, h.saveText);
    EXPECT_EQ(r.header.debugSwitches, h.debugSwitches);
    EXPECT_EQ(r.header.breaths, h.breaths);
    EXPECT_EQ(r.header.autoChoose, h.autoChoose);
    ASSERT_EQ(r.frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        ExpectSameFrame(frames[i], r.frames[i], i);
}

// Files of the first format, which had no wheel turns, still play; a wheel turn in one is damage.
TEST(ReplayFileTest, FirstFormatFilesStillPlay) {
    const auto asVersionOne = [](std::string bytes) {
        bytes[4] = 1;
        bytes.resize(bytes.size() - 4);
        const uint32_t crc = ReplayChecksum(bytes);
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>(crc >> (8 * i)));
        return bytes;
    };
    std::vector<ReplayFrame> frames = SampleFrames(600);
    const std::string withWheel = asVersionOne(Write(SampleHeader(), frames, 2));
    for (ReplayFrame& f : frames)
        std::erase_if(f.pointers, [](const ReplayPointer& p) { return p.kind == ReplayPointer::Scroll; });

    ReplayReadResult r = ReadReplay(asVersionOne(Write(SampleHeader(), frames, 2)));
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.frames.size(), frames.size());
    for (size_t i = 0; i < frames.size(); ++i)
        ExpectSameFrame(frames[i], r.frames[i], i);

    r = ReadReplay(withWheel);
    EXPECT_NE(r.error.find("cannot be read"), std::string::npos) << r.error;
    EXPECT_TRUE(r.frames.empty());
}

TEST(ReplayFileTest, ATenMinuteRunStaysSmall) {
    // 36,000 frames at a windowed frame time that changes every frame, the worst case for the
    // frame-time field, with the player steering now and then.
    std::vector<ReplayFrame> frames(36000);
    for (size_t i = 0; i < frames.size(); ++i) {
        frames[i].frameTime = 1.0f / 60 + static_cast<float>(i % 7) * 1e-5f;
        // Flips every 120 frames: 0 for frames 0 to 119, 1 for 120 to 239, and so on.
        frames[i].input.horizontal = (i / 120) % 2 ? 1.0f : 0.0f;
    }
    // 307,200 bytes for 36,000 frames leaves about 8.5 bytes a frame, header included.
    EXPECT_LT(Write(SampleHeader(), frames).size(), 300u * 1024);
}

TEST(ReplayFileTest, DamagedOrForeignFilesAreRefusedWithAReason) {
    const std::string good = Write(SampleHeader(), SampleFrames(300));
    ASSERT_EQ(ReadReplay(good).error, "");

    // what names the case in a failure message; says is a piece of text the error must contain.
    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    std::string otherVersion = good;
    // The checksum no longer fits either, yet the error must name the version, so the version has
    // to be looked at before the checksum.
    otherVersion[4] = 9;
    std::vector<Case> cases = {
        {"empty", "", "not a replay file"},
        {"another file", "PNG\x89 and so on", "not a replay file"},
        {"another format version", otherVersion, "format version 9"},
        {"cut short", good.substr(0, good.size() / 2), "checksum"},
        {"only the magic", good.substr(0, 6), "header"},
    };
    // Every single flipped byte past the magic is refused (the version byte says so by itself).
    for (size_t at = 4; at < good.size(); at += 1) {
        std::string flipped = good;
        // XOR with a non-zero mask changes the byte whatever it held, so no pass of the loop tests
        // an undamaged file.
        flipped[at] = static_cast<char>(flipped[at] ^ 0x20);
        ReplayReadResult r = ReadReplay(flipped);
        EXPECT_NE(r.error, "") << "flipped byte " << at;
        // A refused file must not hand over the frames read before the damage was found.
        EXPECT_TRUE(r.frames.empty());
    }
    for (const Case& c : cases) {
        ReplayReadResult r = ReadReplay(c.bytes);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.what << ": " << r.error;
    }
}

// A path given to --replay may be anything: each is refused with one line, and none is read past
// its first bytes (a reader that opened any path would throw on a folder, and read /dev/zero or a
// 1 GB file whole before looking at the magic).
TEST(ReplayFileTest, PathsThatAreNotReplaysAreRefusedBeforeTheirBodyIsRead) {
    namespace fs = std::filesystem;
    const fs::path dir = testsupport::ScratchDir("replay-paths");
    fs::remove_all(dir);
    fs::create_directories(dir / "a folder");
    const auto write = [&](const char* name, std::string_view bytes) {
        std::ofstream(dir / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return dir / name;
    };
    const auto sparse = [&](const char* name, std::string_view start, uintmax_t size) {
        const fs::path p = write(name, start);
        fs::resize_file(p, size);
        return p;
    };
    const std::string good = Write(SampleHeader(), SampleFrames(300));
    ASSERT_EQ(ReadReplayFile(write("good.rep", good)).frames.size(), 300u);

    std::string hugeHeader = good.substr(0, 8);
    hugeHeader += "\xff\xff\xff\xff\x0f"; // a header size of 4 GiB in a file of 13 bytes
    const uintmax_t gigabyte = uintmax_t{1} << 30;
    struct Case {
        fs::path path;
        const char* says;
    };
    const Case cases[] = {
        {dir / "a folder", "folder"},
        {dir / "missing.rep", "no such file"},
        {"/dev/zero", "not a regular file"},
        {sparse("gigabyte.rep", good.substr(0, 8), gigabyte), "too large"},
        {sparse("gigabyte.bin", "not a replay", gigabyte), "not a replay file"},
        {sparse("just over.rep", good, ReplayLimits::kMaxFileBytes + 1), "too large"},
        {write("huge header.rep", hugeHeader), "header"},
        {write("empty.rep", ""), "not a replay file"},
    };
    for (const Case& c : cases) {
        ReplayReadResult r = ReadReplayFile(c.path);
        EXPECT_NE(r.error.find(c.says), std::string::npos) << c.path << ": " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        EXPECT_TRUE(r.frames.empty());
    }
    fs::remove_all(dir);
}

// A number that is not finite (a crafted file with a valid checksum) is refused, not handed to the
// world, where a NaN frame time or axis would reach every position and the crowd's grid cells.
TEST(ReplayFileTest, NumbersThatAreNotFiniteAreRefused) {
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};
    const std::function<void(ReplayFrame&, float)> places[] = {
        [](ReplayFrame& f, float v) { f.frameTime = v; },
        [](ReplayFrame& f, float v) { f.input.horizontal = v; },
        [](ReplayFrame& f, float v) { f.input.joystickValue.y = v; },
        [](ReplayFrame& f, float v) {
            f.pointers.push_back({ReplayPointer::Down, 0, {v, 1}});
        },
    };
    for (const auto& place : places)
        for (float v : bad) {
            std::vector<ReplayFrame> frames = SampleFrames(50);
            place(frames[20], v);
            ReplayReadResult r = ReadReplay(Write(SampleHeader(), frames));
            EXPECT_NE(r.error.find("frame 21 holds a number that is not finite"), std::string::npos)
                << r.error;
            EXPECT_TRUE(r.frames.empty());
        }
}

// The frames are counted as they are read: a file of nothing but unchanged frames (a byte each)
// cannot make the reader hold a hundred times its size.
TEST(ReplayFileTest, TooManyFramesAreRefused) {
    std::string bytes = Write(SampleHeader(), SampleFrames(1), 2);
    bytes.resize(bytes.size() - 4);
    bytes.append(ReplayLimits::kMaxFrames, '\0');
    const uint32_t crc = ReplayChecksum(bytes);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(crc >> (8 * i)));
    ReplayReadResult r = ReadReplay(bytes);
    EXPECT_NE(r.error.find("too long"), std::string::npos) << r.error;
    EXPECT_TRUE(r.frames.empty());
}
