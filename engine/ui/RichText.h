#pragma once
// The rich-text tags a UI text may hold: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> up to
// </color>, nestable; <b>, <i> and <size=n> are accepted and dropped. Anything that is not a
// well-formed tag, such as "<color=#zz>", a lone "</color>" or an unclosed "<", shows as text.

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

struct RichTextRun {
    std::string_view text; // a piece of the source text, without tags; valid while the source is
    Color color;
};

class RichText {
public:
    // Splits `source` into runs of one colour each. Untagged text takes `baseColor`; a tag's colour
    // replaces red, green and blue and multiplies the alpha with baseColor's, so fades still apply.
    // Empty runs are left out. `out` is cleared first and its storage reused.
    static void Parse(std::string_view source, Color baseColor, std::vector<RichTextRun>& out);
    // The text as shown, without tags.
    static std::string Strip(std::string_view source);
    static void Strip(std::string_view source, std::string& out);
    // A colour of a tag value: #RRGGBB, #RRGGBBAA or one of the common names.
    static bool ParseColor(std::string_view value, Color& out);
};

} // namespace engine::ui
