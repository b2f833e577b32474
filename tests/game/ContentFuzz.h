#pragma once
// Feeds the content loader mutated copies of the shipped templates, scenes and records, one file
// at a time, the way the game and the content check load them. Shared by the seeded fuzz test of
// the suite and the longer stand-alone run (tests/fuzz/content_fuzz.cpp). A sound loader turns every
// input into errors; an exception escapes to the caller and an abort ends the process.

#include "engine/ContentStore.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/tools/ContentCheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace gametest {

// A JSON text damaged the ways a file gets damaged: cut short, stray bytes, values of another kind
// (huge, negative, empty, nested), structure out of place; one to three of them.
inline std::string MutateJson(std::string text, std::mt19937_64& rng_) {
    static const char* const values[] = {
        "1e400",       "-1e400",    "1e39",  "1e-400", "99999999999999999999",
        "-2147483649", "null",      "[]",    "{}",     "\"x\"",
        "[1,[2]]",     "{\"a\":1}", "true",  "0.5",    "-1",
        "[{}]",        "\"\"",      "[null]"};
    const int rounds = 1 + static_cast<int>(rng_() % 3);
    for (int r = 0; r < rounds && !text.empty(); ++r) {
        switch (rng_() % 5) {
        case 0: // cut short
            text.resize(rng_() % text.size());
            break;
        case 1: // stray bytes
            text[rng_() % text.size()] = static_cast<char>(rng_() % 256);
            break;
        case 2:
        case 3: { // a value (after ':', '[' or ',') of another kind
            size_t at = text.find_first_of(":[,", rng_() % text.size());
            if (at == std::string::npos) break;
            size_t end = text.find_first_of(",}]", at + 1);
            if (text[at] == '[' || (end != std::string::npos && text[end] != ',' && rng_() % 2))
                end = text.find_first_of(",]", at + 1);
            text.replace(at + 1, end == std::string::npos ? 0 : end - at - 1,
                         values[rng_() % std::size(values)]);
            break;
        }
        default: // structure out of place
            text.insert(rng_() % text.size(), std::string(1 + rng_() % 3, "{[\",:}]"[rng_() % 7]));
        }
    }
    return text;
}

class ContentFuzzer {
public:
    // Copies the JSON files of `source` into `scratch` (emptied first).
    ContentFuzzer(const std::filesystem::path& source, std::filesystem::path scratch, uint64_t seed)
        : scratch_(std::move(scratch)), rng_(seed) {
        namespace fs = std::filesystem;
        fs::remove_all(scratch_);
        for (auto& e : fs::recursive_directory_iterator(source)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            fs::path rel = fs::relative(e.path(), source);
            fs::create_directories((scratch_ / rel).parent_path());
            fs::copy_file(e.path(), scratch_ / rel);
            if (rel.filename().string()[0] != '_') files_.push_back(rel);
        }
        std::sort(files_.begin(), files_.end());
    }
    ~ContentFuzzer() { std::filesystem::remove_all(scratch_); }

    // One mutated file, loaded as what its folder says it is; every `fullCheckEvery`-th input
    // also goes through the whole content check. The last input is kept for a report.
    void RunOnce(int fullCheckEvery = 0) {
        const std::filesystem::path rel = files_[rng_() % files_.size()];
        const std::filesystem::path file = scratch_ / rel;
        const std::string original = Read(file);
        lastInput_ = Mutate(original);
        lastFile_ = rel.generic_string();
        Write(file, lastInput_);
        {
            engine::World world;
            engine::ContentStore store(scratch_);
            store.LoadByFolder(world, lastFile_.substr(0, lastFile_.size() - 5));
            errors_ += store.Errors().size();
            if (fullCheckEvery > 0 && ++runs_ % fullCheckEvery == 0) {
                std::ostringstream sink;
                game::RunContentCheck(store, sink);
            }
        }
        Write(file, original);
    }

    const std::string& LastInput() const { return lastInput_; }
    const std::string& LastFile() const { return lastFile_; }
    size_t ErrorsReported() const { return errors_; }

private:
    std::string Mutate(std::string text) { return MutateJson(std::move(text), rng_); }
    static std::string Read(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::filesystem::path& p, const std::string& text) {
        std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
    }

    std::filesystem::path scratch_;
    std::mt19937_64 rng_;
    std::vector<std::filesystem::path> files_;
    std::string lastInput_, lastFile_;
    size_t errors_ = 0;
    uint64_t runs_ = 0;
};

} // namespace gametest
