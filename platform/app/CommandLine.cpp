/*
 * Turns the program's arguments into a CommandLine in one pass, looking each flag up in a single
 * table whose rows carry the function that stores the value. That function returns an error text,
 * and the first text that is not empty ends the parse, leaving the options stored so far in the
 * result. The usage text is built from the same table, so a row there is both accepted and listed.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

namespace platform {

namespace {

// from_chars reads no sign or leading space into an unsigned number and stops at the first
// character that is not a digit, hence the check that it reached the end: "12x" stops at the x,
// "-1" matches nothing and 18446744073709551616 is out of range, and each is refused. `out` is
// written only on success.
std::string ParseCount(std::string_view flag, std::string_view value, std::optional<uint64_t>& out) {
    uint64_t n = 0;
    const char* end = value.data() + value.size();
    auto [ptr, ec] = std::from_chars(value.data(), end, n);
    if (value.empty() || ec != std::errc() || ptr != end)
        return std::string(flag) + ": '" + std::string(value) + "' is not a whole number from 0 up";
    out = n;
    return {};
}

// Catches "--scene=", which the parser passes on as a given but empty value, not as a missing one.
std::string NonEmpty(std::string_view flag, std::string_view value, std::string& out) {
    if (value.empty()) return std::string(flag) + " needs a non-empty value";
    out.assign(value);
    return {};
}

// A flag without a value that turns one option on.
template <bool CommandLine::*Option>
std::string TurnOn(CommandLine& o, std::string_view) {
    // The member is a template argument, so each option gets a plain function of its own that fits
    // the table's `apply` pointer.
    o.*Option = true;
    return {};
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in
// CommandLineFlag. The table is filled during static initialisation, so a static initialiser in
// another source file must not count on it.
const std::vector<CommandLineFlag> flags = {
    {"--headless", nullptr, "no window; the game runs on a virtual clock as fast as the machine allows",
     TurnOn<&CommandLine::headless>},
    {"--frames", "N", "stop after N frames (headless without it: one run, to its end)",
     [](CommandLine& o, std::string_view v) { return ParseCount("--frames", v, o.frames); }},
    {"--screenshot", "FILE", "write the last frame as a PNG (also headless)",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--screenshot", v, o.screenshot); }},
    {"--scene", "NAME", "start in the scene NAME (title or game)",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--scene", v, o.scene); }},
    {"--seed", "N", "seed every random draw, so a run can be replayed",
     [](CommandLine& o, std::string_view v) { return ParseCount("--seed", v, o.seed); }},
    {"--data-dir", "DIR", "where the save lives (also GAME_DATA_DIR)",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--data-dir", v, o.dataDir); }},
    {"--debug", "SWITCH,...", "designer switches, separated by commas",
     [](CommandLine& o, std::string_view v) {
         bool any = false;
         // Cuts off one name per pass and drops empty ones: "a,,b," stores a and b, while ","
         // stores nothing and is refused. A second --debug adds to the list, where a repeated text
         // flag replaces its value.
         while (!v.empty()) {
             size_t comma = v.find(',');
             std::string_view name = v.substr(0, comma);
             if (!name.empty()) {
                 o.debugSwitches.emplace_back(name);
                 any = true;
             }
             // The last name has no comma, so the rest must become empty to end the loop. Without
             // that case npos + 1 would wrap to 0 and the same text would be read forever.
             v = comma == std::string_view::npos ? std::string_view() : v.substr(comma + 1);
         }
         return any ? std::string() : std::string("--debug needs at least one switch name");
     }},
    {"--auto-choose", "first|random|prefer|off",
     "answer the choice panels without a player: the top cell, a seeded random one, or the automatic "
     "player's liking (default prefer with --autoplay, random when headless, off otherwise)",
     [](CommandLine& o, std::string_view v) {
         if (v != "first" && v != "random" && v != "prefer" && v != "off")
             return "--auto-choose: '" + std::string(v) + "' is not first, random, prefer or off";
         // Assigned only after the check, so a refused word leaves the field as it was.
         o.autoChoose.assign(v);
         return std::string();
     }},
    {"--breaths", "KEY=LEVEL,...", "start every run with these breath levels, e.g. \"water 1=3,water 8=2\"",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--breaths", v, o.breaths); }},
    {"--sample", "NAME",
     "set up a sample on the game scene: crowd (demons close in, demon marks on), burst (the demon king's "
     "death burst over a crowd), upgrades, elements (the level-up offer at level 9), relics or overall (that "
     "choice panel, two seconds in)",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--sample", v, o.sample); }},
    {"--record", "FILE", "write each run's recording (its start, every frame's input) into FILE as it ends",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--record", v, o.record); }},
    {"--replay", "FILE",
     "play a recorded run again, exactly; in the window Space pauses, 1/2/4 set the speed",
     [](CommandLine& o, std::string_view v) { return NonEmpty("--replay", v, o.replay); }},
    {"--continue", nullptr,
     "continue the run kept in the save folder (caught up as fast as the machine goes); headless, play it "
     "to its end",
     TurnOn<&CommandLine::continueRun>},
    {"--autoplay", nullptr, "the automatic player walks the road, dodges strikes and takes pickups",
     TurnOn<&CommandLine::autoplay>},
    {"--until-end", nullptr, "stop as soon as the run is won or lost (for tables of many runs)",
     TurnOn<&CommandLine::untilEnd>},
    {"--run-unfocused", nullptr, "keep running while the window is in the background",
     TurnOn<&CommandLine::runUnfocused>},
    {"--check-content", nullptr, "check every content record and template, report each problem, then exit",
     TurnOn<&CommandLine::checkContent>},
    {"--records", nullptr,
     "print the best run of every character and level (kept beside the save), then exit",
     TurnOn<&CommandLine::records>},
    {"--help", nullptr, "list the flags", TurnOn<&CommandLine::help>},
};

} // namespace

const std::vector<CommandLineFlag>& CommandLineFlags() {
    return flags;
}

// The names and values handled here are views into the caller's text. The rows copy what they
// keep, so the result does not depend on `args` afterwards.
CommandLineResult ParseCommandLine(const std::vector<std::string_view>& args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only the first '=' splits, so "--breaths=water 1=3" gives the name "--breaths" and the
        // value "water 1=3". An argument without the leading "--" stays whole.
        if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const CommandLineFlag* flag = nullptr;
        // Names must match in full: "--frame" does not find "--frames".
        for (const CommandLineFlag& f : flags)
            if (name == f.name) flag = &f;
        if (!flag) {
            // A word after a flag that takes no value also ends up here: "--headless yes" fails on
            // "yes" as an unexpected argument.
            result.error = arg.starts_with("-") ? "unknown flag '" + std::string(name) + "'"
                                                : "unexpected argument '" + std::string(arg) + "'";
            return result;
        }
        std::string_view value;
        if (flag->valueName) {
            // An inline value wins; otherwise the next argument is consumed, and the extra ++i
            // keeps the loop from reading it as a flag. One that starts with "--" is not taken, so
            // "--seed --headless" reports a missing value. A single dash passes, so "--seed -1"
            // gets as far as ParseCount and is refused there.
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                value = args[++i];
            } else {
                result.error = std::string(flag->name) + " needs a value (" + flag->valueName + ")";
                return result;
            }
        } else if (inlineValue) {
            result.error = std::string(flag->name) + " takes no value";
            return result;
        }
        result.error = flag->apply(result.options, value);
        if (!result.error.empty()) return result;
    }
    return result;
}

CommandLineResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string_view> args;
    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

std::string UsageText(std::string_view program) {
    std::string text = "usage: " + std::string(program) + " [flags]\n\nflags:\n";
    for (const CommandLineFlag& f : flags) {
        std::string left = std::string("  ") + f.name;
        if (f.valueName) left += std::string(" ") + f.valueName;
        // Pads the left column to 26 characters: "  --frames N" has 12 and gets 14 spaces. A
        // longer one gets two spaces instead, since resize would cut it short.
        if (left.size() < 26)
            left.resize(26, ' ');
        else
            left += "  ";
        text += left + f.help + "\n";
    }
    return text;
}

} // namespace platform
