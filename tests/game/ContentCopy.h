#pragma once
// A copy of the shipped content in a scratch folder, to take files out of and put them back.

#include "../ScratchDir.h"
#include "engine/ContentStore.h"
#include "game/tools/ContentCheck.h"

#include <filesystem>
#include <sstream>
#include <string>

namespace gametest {

struct ContentCopy {
    std::filesystem::path root = testsupport::ScratchDir("content-copy");
    std::filesystem::path aside = testsupport::ScratchDir("content-aside");
    ContentCopy() {
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(aside);
        std::filesystem::copy(std::string(GAME_SOURCE_DIR) + "/content", root,
                              std::filesystem::copy_options::recursive);
        std::filesystem::create_directories(aside);
    }
    ~ContentCopy() {
        std::filesystem::remove_all(root);
        std::filesystem::remove_all(aside);
    }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    // One file at a time is away.
    void TakeAway(const std::string& file) { std::filesystem::rename(root / file, aside / "file"); }
    void PutBack(const std::string& file) { std::filesystem::rename(aside / "file", root / file); }
    // The content check over the copy as it stands.
    std::string Check(int& problems) {
        engine::ContentStore store{root};
        std::ostringstream out;
        problems = game::RunContentCheck(store, out);
        return out.str();
    }
};

} // namespace gametest
