#pragma once
// One walk over everything the interface shows right now, measured with the game's own font, and
// the two rules every panel keeps at the default 540 x 960 window:
//   fit    every text's drawn box (its measured lines, placed by its alignment) stays inside its own
//          rectangle and inside its frame (the nearest visible image above it that holds that
//          rectangle, or the screen), clear of the frame's edge; no image's edge runs through
//          it and it keeps a gap to every other text;
//   floor  every control is at least kMinControl canvas units both ways and no text is drawn
//          smaller than kMinFontSize.
// The floors come from a phone page 390 CSS pixels wide, on which the 1080-unit canvas spans the
// page: 44 CSS pixels for a thumb are 44 * 1080 / 390 = 122 units (61 pixels of the 540-pixel
// window), 14 CSS pixels for an eye are 39 units, kept at 40 (20 window pixels).

#include "engine/World.h"
#include "engine/ui/UiDrawList.h"

#include <string>
#include <vector>

namespace platformtest {

constexpr float kMinControl = 122; // canvas units, each side of a pressable rectangle
constexpr int kMinFontSize = 40;   // canvas units, a drawn text's font size
constexpr float kTextGap = 12;     // canvas units between two texts, so they do not read as one
constexpr float kFrameMargin = 6;  // canvas units between a text and the edge of its frame

struct WalkedText {
    std::string path;         // object names from the canvas down
    std::string text;         // with its tags
    int fontSize = 0;         // as drawn (scale folded in)
    engine::ui::UiRect rect;  // the text's own rectangle
    engine::ui::UiRect box;   // where its glyphs are laid out: measured, placed by its alignment
    engine::ui::UiRect frame; // what it must stay inside
    std::string framePath;    // empty: the screen
    bool clipped = false;     // under a scroll list's mask
    engine::ui::UiRect clip;
    std::vector<std::string> crossings; // images whose edge runs through its glyphs
};

struct WalkedControl {
    std::string path;
    engine::ui::UiRect rect;
};

struct Walk {
    std::vector<WalkedText> texts;
    std::vector<WalkedControl> controls;
};

// Walks every enabled root canvas of `world`. Texts are measured with the installed measurer, so
// a FrameRenderer (which installs the real font's) must have drawn one frame at the window's size.
Walk WalkInterface(engine::World& world);

// One line per broken rule, each naming the object and the numbers.
std::vector<std::string> FitProblems(const Walk& walk);
std::vector<std::string> FloorProblems(const Walk& walk);

} // namespace platformtest
