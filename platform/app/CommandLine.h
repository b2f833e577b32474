#pragma once
// The game's command line, parsed into plain options. Flags live in one table (name, value,
// help, how to store it), which also prints the usage text; a new flag is one more row.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CommandLine {
    bool headless = false;
    std::optional<uint64_t> frames;         // stop after this many frames; none: run until the game ends
    std::string screenshot;                 // PNG of the last frame; empty: none
    std::string scene;                      // empty: the default first scene
    std::optional<uint64_t> seed;           // none: seeded from the clock
    std::string dataDir;                    // empty: $GAME_DATA_DIR or the user's data folder
    std::vector<std::string> debugSwitches; // as given; the game judges the names
    std::string breaths;                    // "water 1=3,water 8=2"; the game judges keys and levels
    std::string sample;                     // a sample fight set up on the first scene; the game judges it
    std::string record;                     // write the run's recording here; empty: none
    std::string replay;                     // play this recording instead of the player's input
    bool continueRun = false;               // continue the run kept in the save folder
    bool autoplay = false;                  // the automatic player plays the run
    bool untilEnd = false;                  // stop once the run is won or lost
    std::string autoChoose;                 // "first", "random" or "off"; empty: random when headless
    bool runUnfocused = false;
    bool checkContent = false;
    bool records = false; // print the best runs kept beside the save, then exit
    bool help = false;
};

struct CommandLineFlag {
    const char* name;      // "--frames"
    const char* valueName; // "N"; nullptr for a flag without a value
    const char* help;
    // Stores the value; returns what is wrong with it, or an empty text.
    std::string (*apply)(CommandLine& options, std::string_view value);
};

const std::vector<CommandLineFlag>& CommandLineFlags();

struct CommandLineResult {
    CommandLine options;
    std::string error; // one line; empty when the command line is good
};

// args: the arguments after the program name. Accepts "--flag value" and "--flag=value".
CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args);
CommandLineResult ParseCommandLine(int argc, char** argv);

std::string UsageText(std::string_view program);

} // namespace platform
