#pragma once
// A scratch folder of this test process: several checkouts may run the same tests at once on one
// machine, so a fixed name under /tmp would let one run delete another's files.

#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

inline std::filesystem::path ScratchDir(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

} // namespace testsupport
