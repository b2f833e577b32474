#pragma once
// Feeds the replay reader recordings made by the writer and then damaged: bytes flipped, cut short,
// stretched, sizes and counts made huge, each with the checksum made right again half the time so
// the damage reaches the frames behind it. Shared by the seeded fuzz test of the suite and the
// longer stand-alone run (tests/fuzz/replay_fuzz.cpp). Half the recordings are of the format with
// one checksum at the end (still read), whose checksum is made right again after the damage; the
// others are of the current format, whose parts each carry their own. A sound reader refuses what it cannot
// play with one line and never throws, never holds more frames than its limit, and plays back what it accepts
// the same way the writer would write it again.

#include "engine/replay/ReplayFile.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace enginetest {

class ReplayFuzzer {
public:
    ReplayFuzzer(std::filesystem::path scratch, uint64_t seed) : scratch_(std::move(scratch)), rng_(seed) {
        std::filesystem::create_directories(scratch_);
    }
    ~ReplayFuzzer() {
        std::error_code ec;
        std::filesystem::remove_all(scratch_, ec);
    }

    // One damaged recording; every `fromFileEvery`-th goes through the file reader instead. Throws
    // std::logic_error when the reader breaks one of its promises.
    void RunOnce(int fromFileEvery = 0) {
        lastInput_ = Mutate(Recording());
        engine::ReplayReadResult r;
        if (fromFileEvery > 0 && ++runs_ % fromFileEvery == 0) {
            const std::filesystem::path file = scratch_ / "input.rep";
            std::ofstream(file, std::ios::binary | std::ios::trunc) << lastInput_;
            r = engine::ReadReplayFile(file);
        } else {
            r = engine::ReadReplay(lastInput_);
        }
        if (r.error.find('\n') != std::string::npos)
            throw std::logic_error("a refusal of more than one line");
        if (r.frames.size() > engine::ReplayLimits::kMaxFrames)
            throw std::logic_error("more frames than the limit");
        if (!r.error.empty()) {
            if (!r.frames.empty()) throw std::logic_error("frames kept from a refused file");
            ++refused_;
            return;
        }
        // What is accepted writes back to a file that reads the same.
        engine::ReplayWriter w(r.header);
        for (const engine::ReplayFrame& f : r.frames)
            w.AddFrame(f);
        engine::ReplayReadResult again = engine::ReadReplay(w.Finish());
        if (!again.error.empty() || again.frames.size() != r.frames.size() ||
            again.header.seed != r.header.seed)
            throw std::logic_error("an accepted file does not write back to itself");
    }

    const std::string& LastInput() const { return lastInput_; }
    size_t Refused() const { return refused_; }

private:
    float AnyFloat() {
        static const float odd[] = {0.0f, -0.0f, 1e30f, -1e30f, 1e-40f, 0.0166f, 1.0f, -1.0f};
        if (rng_() % 4 == 0) {
            const uint32_t bits = static_cast<uint32_t>(rng_()); // NaNs and infinities too
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        return odd[rng_() % std::size(odd)];
    }

    // A recording as the game writes one (or wrote one), with a little of everything in it.
    std::string Recording() {
        version_ = rng_() % 2 ? engine::ReplayHeader::kFormatVersion : 2;
        engine::ReplayHeader h;
        h.contentDigest = "0123456789abcdef";
        h.seed = rng_();
        h.scene = rng_() % 2 ? "title" : "game";
        h.saveText = rng_() % 2 ? "" : R"({"featherCount":3})";
        h.breaths = rng_() % 2 ? "" : "water 1=3";
        engine::ReplayWriter w(h, version_);
        engine::ReplayFrame f;
        const int frames = static_cast<int>(rng_() % 200);
        for (int i = 0; i < frames; ++i) {
            for (bool& p : f.input.pressed)
                p = false;
            f.pointers.clear();
            if (rng_() % 8 == 0) f.frameTime = AnyFloat();
            if (rng_() % 8 == 0) f.input.horizontal = AnyFloat();
            if (rng_() % 16 == 0) f.input.held[rng_() % static_cast<int>(engine::Key::Count)] ^= true;
            if (rng_() % 16 == 0) f.input.pressed[rng_() % static_cast<int>(engine::Key::Count)] = true;
            if (rng_() % 16 == 0) {
                f.input.joystickActive = !f.input.joystickActive;
                f.input.joystickValue = {AnyFloat(), AnyFloat()};
            }
            if (rng_() % 16 == 0)
                f.pointers.push_back({static_cast<engine::ReplayPointer::Kind>(rng_() % 4),
                                      static_cast<int32_t>(rng_() % 5) - 1,
                                      {AnyFloat(), AnyFloat()},
                                      {AnyFloat(), AnyFloat()}});
            w.AddFrame(f);
        }
        return w.Finish();
    }

    std::string Mutate(std::string bytes) {
        const int rounds = 1 + static_cast<int>(rng_() % 3);
        for (int r = 0; r < rounds && !bytes.empty(); ++r) {
            const size_t at = rng_() % bytes.size();
            switch (rng_() % 6) {
            case 0: // cut short
                bytes.resize(at);
                break;
            case 1: // a flipped byte
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << (rng_() % 8)));
                break;
            case 2: // a stray byte
                bytes[at] = static_cast<char>(rng_() % 256);
                break;
            case 3: // a long varint: a size or count that claims gigabytes
                bytes.insert(at, "\xff\xff\xff\xff\xff\xff\x0f");
                break;
            case 4: // more of the same: unchanged frames are one byte each
                bytes.insert(at, std::string(1 + rng_() % 64, static_cast<char>(rng_() % 2 ? 0 : 0x3f)));
                break;
            default: // another format version
                if (bytes.size() > 4) bytes[4] = static_cast<char>(rng_() % 4);
            }
        }
        // Half the time the last checksum is made right again, so the damage reaches the frames of
        // the format it closes.
        if (version_ == 2 && rng_() % 2 && bytes.size() >= 12) {
            bytes.resize(bytes.size() - 4);
            const uint32_t crc = engine::ReplayChecksum(bytes);
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<char>(crc >> (8 * i)));
        }
        return bytes;
    }

    std::filesystem::path scratch_;
    std::mt19937_64 rng_;
    std::string lastInput_;
    uint32_t version_ = engine::ReplayHeader::kFormatVersion;
    size_t refused_ = 0;
    uint64_t runs_ = 0;
};

} // namespace enginetest
