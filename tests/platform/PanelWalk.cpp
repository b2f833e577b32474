#include "PanelWalk.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

using engine::GameObject;
using engine::ui::TextAlign;
using engine::ui::UiRect;

namespace platformtest {

namespace {

// An opaque enough image drawn over a text hides it: a panel's backdrop over the title beneath.
constexpr float kHidingAlpha = 0.5f;
// An image faint enough to read through is no edge a text could cross.
constexpr float kCrossingAlpha = 0.15f;

struct Cover {
    UiRect rect;
    size_t order; // draw order: later covers earlier
};

struct State {
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    UiRect clip;
    size_t frames = 0; // the visible images above, the first `frames` of Walker::frames_
    std::string path;
};

UiRect Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool Contains(const UiRect& outer, const UiRect& inner, float margin = 0) {
    return inner.x >= outer.x + margin - 0.5f && inner.y >= outer.y + margin - 0.5f &&
           inner.x + inner.width <= outer.x + outer.width - margin + 0.5f &&
           inner.y + inner.height <= outer.y + outer.height - margin + 0.5f;
}

// Where the laid-out lines of `text` lie in its rectangle, as the drawer places them.
UiRect GlyphBox(const engine::ui::Text& text, const UiRect& rect, int fontSize) {
    const float wrapWidth = text.wrap ? rect.width : 0;
    engine::Vector2 size = engine::ui::MeasureText(text.text, fontSize, wrapWidth);
    const float lineHeight = engine::ui::MeasureText("A", fontSize, 0).y;
    if (lineHeight > 0 && text.lineSpacing != 1) {
        const float lines = std::round(size.y / lineHeight);
        if (lines > 1) size.y = lineHeight * (1 + (lines - 1) * text.lineSpacing);
    }
    // A line is laid out a little taller than its glyphs (the font's line gap); the glyphs are an
    // em tall, in the middle of it, so the box is trimmed to them above the first line and below
    // the last.
    const float trim = lineHeight > fontSize ? (lineHeight - static_cast<float>(fontSize)) / 2 : 0;
    const int a = static_cast<int>(text.alignment);
    const int column = a % 3, row = a / 3;
    UiRect box{rect.x, rect.y, size.x, size.y};
    box.x += column == 0 ? 0 : column == 1 ? (rect.width - size.x) / 2 : rect.width - size.x;
    box.y += row == 0 ? 0 : row == 1 ? (rect.height - size.y) / 2 : rect.height - size.y;
    if (size.y > 2 * trim) {
        box.y += trim;
        box.height -= 2 * trim;
    }
    return box;
}

// The frame line a sprite draws inside its edge (a stroked, unfilled path of its SVG, as the art
// tools draw the inner border of panels and cells), as fractions of the sprite; none: the whole.
struct Fractions {
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

Fractions ReadInnerLine(const std::string& sprite) {
    Fractions f;
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/" + sprite + ".svg");
    if (!in) return f;
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::smatch size, line;
    if (!std::regex_search(svg, size, std::regex(R"re(viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)")re")))
        return f;
    if (!std::regex_search(
            svg, line,
            std::regex(R"re(<path d="([^"]*)" fill="none" stroke="[^"]*" stroke-width="([\d.]+)")re")))
        return f;
    const float w = std::stof(size[3]), h = std::stof(size[4]), half = std::stof(line[2]) / 2;
    float x0 = w, y0 = h, x1 = 0, y1 = 0;
    const std::string d = line[1];
    const std::regex point(R"(([-\d.]+)[ ,]([-\d.]+))");
    for (auto it = std::sregex_iterator(d.begin(), d.end(), point); it != std::sregex_iterator(); ++it) {
        const float x = std::stof((*it)[1]), y = std::stof((*it)[2]);
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
    if (x1 <= x0 || y1 <= y0) return f;
    return {(x0 + half) / w, (y0 + half) / h, (x1 - half) / w, (y1 - half) / h};
}

UiRect InnerLine(const std::string& sprite, const UiRect& r) {
    static std::map<std::string, Fractions> known;
    if (sprite.empty()) return r;
    auto it = known.find(sprite);
    if (it == known.end()) it = known.emplace(sprite, ReadInnerLine(sprite)).first;
    const Fractions& f = it->second;
    return {r.x + f.x0 * r.width, r.y + f.y0 * r.height, (f.x1 - f.x0) * r.width, (f.y1 - f.y0) * r.height};
}

std::string Describe(const UiRect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.0f,%.0f %.0fx%.0f)", r.x, r.y, r.width, r.height);
    return buf;
}

bool IsControl(const GameObject& go) {
    bool pressable = false;
    for (const auto& c : go.Components()) {
        if (!c->enabled()) continue;
        if (const auto* filter = dynamic_cast<const engine::ui::IPointerEventFilter*>(c.get()))
            if (!filter->ReceivesPointerEvents()) continue;
        if (const auto* s = dynamic_cast<const engine::ui::Selectable*>(c.get()))
            if (!s->IsInteractable()) continue;
        if (dynamic_cast<const engine::ui::IPointerClickHandler*>(c.get()) ||
            dynamic_cast<const engine::ui::IPointerDownHandler*>(c.get()))
            pressable = true;
    }
    return pressable;
}

bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\n'; });
}

class Walker {
public:
    Walk walk;

    void Node(GameObject& go, const engine::ui::UiPlacement* parent, State state) {
        if (!go.ActiveSelf()) return;
        const auto* rt = go.GetComponent<engine::ui::RectTransform>();
        const engine::ui::UiPlacement placement =
            parent ? engine::ui::UiPlacement::Child(go, rt, *parent) : engine::ui::UiPlacement::Root();
        state.path += (state.path.empty() ? "" : "/") + go.name;
        if (const auto* group = go.GetComponent<engine::ui::CanvasGroup>(); group && group->enabled()) {
            const bool fresh = group->ignoreParentGroups;
            state.alpha = (fresh ? 1 : state.alpha) * group->alpha;
            state.interactable = (fresh || state.interactable) && group->interactable;
            state.blocks = (fresh || state.blocks) && group->blocksRaycasts;
        }
        const UiRect rect = placement.CanvasRect();
        const bool visible = rect.width > 0 && rect.height > 0 &&
                             (!state.clipped || (Intersect(rect, state.clip).width > 0 &&
                                                 Intersect(rect, state.clip).height > 0));

        if (const auto* image = go.GetComponent<engine::ui::Image>(); image && image->enabled() && visible) {
            const float alpha = image->DrawColor().a * state.alpha;
            if (alpha > 0) {
                frames_.push_back(
                    {rect, image->preserveAspect ? rect : InnerLine(image->sprite, rect), state.path});
                state.frames = frames_.size();
            }
            const UiRect drawn = state.clipped ? Intersect(rect, state.clip) : rect;
            // A slider's fill moves under the words that sit on its bar; its end is no frame line.
            if (alpha >= kCrossingAlpha && !fills_.count(&go)) images_.push_back({state.path, rect, order_});
            if (alpha >= kHidingAlpha) covers_.push_back({drawn, order_});
            ++order_;
        }
        if (const auto* text = go.GetComponent<engine::ui::Text>(); text && text->enabled() && visible) {
            const int fontSize = static_cast<int>(std::lround(text->fontSize * std::fabs(placement.scale.y)));
            if (!Blank(text->text) && fontSize > 0 && text->DrawColor().a * state.alpha > 0) {
                WalkedText t;
                t.path = state.path;
                t.text = text->text;
                t.fontSize = fontSize;
                t.rect = rect;
                t.box = GlyphBox(*text, rect, fontSize);
                // Its frame is the nearest image above that holds the text's own rectangle: an
                // image beside the text (a cell's icon frame, a switch) is not what it sits in.
                t.frame = {0, 0, engine::ui::kCanvasWidth, engine::ui::kCanvasHeight};
                for (size_t i = state.frames; i-- > 0;)
                    if (Contains(frames_[i].outer, rect)) {
                        t.frame = frames_[i].inner;
                        t.framePath = frames_[i].path;
                        break;
                    }
                t.clipped = state.clipped;
                t.clip = state.clip;
                texts_.push_back({t, order_++});
            }
        }
        if (const auto* slider = go.GetComponent<engine::ui::Slider>())
            if (const auto* fill = slider->fillRect.Get()) fills_.insert(fill->gameObject());
        if (state.interactable && state.blocks && IsControl(go))
            walk.controls.push_back({state.path, state.clipped ? rect : rect});
        if (go.GetComponent<engine::ui::RectMask>()) {
            state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
            state.clipped = true;
        }
        for (const auto& child : go.Children())
            if (child && child->IsAlive()) {
                frames_.resize(state.frames);
                Node(*child, &placement, state);
            }
    }

    // Texts that a later opaque image covers are not read by anyone; they are left out.
    // An image that only partly covers a text's glyphs draws its edge through them (a ring, a
    // line, an icon, a neighbouring cell), whether it lies on the words or under them, unless an
    // opaque image between the two hides it (the title beneath an open panel).
    void Finish() {
        for (auto& [t, order] : texts_) {
            bool hidden = std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
                return c.order > order && Contains(c.rect, t.box);
            });
            if (hidden) continue;
            for (const Image& image : images_) {
                UiRect both = Intersect(t.box, image.rect);
                if (t.clipped) both = Intersect(both, t.clip);
                if (both.width <= 2 || both.height <= 2 || Contains(image.rect, t.box)) continue;
                const size_t lo = std::min(order, image.order), hi = std::max(order, image.order);
                const bool between = std::any_of(covers_.begin(), covers_.end(), [&](const Cover& c) {
                    return c.order > lo && c.order < hi && Contains(c.rect, both);
                });
                if (!between) t.crossings.push_back(image.path + " " + Describe(image.rect));
            }
            walk.texts.push_back(std::move(t));
        }
    }

private:
    std::vector<Cover> covers_;
    // Images on the road down to the node being walked; a sibling's are cut off on the way back.
    struct Frame {
        UiRect outer, inner; // the image, and the line drawn inside it
        std::string path;
    };
    std::vector<Frame> frames_;
    struct Image {
        std::string path;
        UiRect rect;
        size_t order;
    };
    std::vector<Image> images_;
    std::set<const GameObject*> fills_;
    std::vector<std::pair<WalkedText, size_t>> texts_;
    size_t order_ = 0;
};

std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

} // namespace

Walk WalkInterface(engine::World& world) {
    std::vector<engine::ui::Canvas*> canvases;
    engine::ui::Canvas::RootCanvases(world, canvases);
    Walker walker;
    for (engine::ui::Canvas* canvas : canvases)
        walker.Node(*canvas->gameObject(), nullptr, State{});
    walker.Finish();
    return std::move(walker.walk);
}

std::vector<std::string> FitProblems(const Walk& walk) {
    std::vector<std::string> out;
    const UiRect screen{0, 0, engine::ui::kCanvasWidth, engine::ui::kCanvasHeight};
    for (const WalkedText& t : walk.texts) {
        // A text a scroll list has moved partly out of its window is cut there, not off the screen.
        if (!Contains(screen, t.clipped ? Intersect(t.box, t.clip) : t.box))
            out.push_back(t.path + " " + Quote(t.text) + ": its glyphs " + Describe(t.box) +
                          " leave the screen");
        else if (!Contains(t.rect, t.box, -1))
            out.push_back(t.path + " " + Quote(t.text) + ": its glyphs " + Describe(t.box) +
                          " overflow its own rectangle " + Describe(t.rect));
        else if (!Contains(t.frame, t.box, kFrameMargin))
            out.push_back(t.path + " " + Quote(t.text) + ": its glyphs " + Describe(t.box) +
                          " reach past its frame " + (t.framePath.empty() ? "(the screen)" : t.framePath) +
                          " " + Describe(t.frame));
    }
    for (const WalkedText& t : walk.texts)
        for (const std::string& image : t.crossings)
            out.push_back(t.path + " " + Quote(t.text) + ": its glyphs " + Describe(t.box) +
                          " cross the edge of " + image);
    for (size_t i = 0; i < walk.texts.size(); ++i)
        for (size_t j = i + 1; j < walk.texts.size(); ++j) {
            const WalkedText &a = walk.texts[i], &b = walk.texts[j];
            // Two texts closer than a gap read as one: the boxes are grown by half of it.
            const float g = kTextGap / 2;
            UiRect both = Intersect({a.box.x - g, a.box.y - g, a.box.width + 2 * g, a.box.height + 2 * g},
                                    {b.box.x - g, b.box.y - g, b.box.width + 2 * g, b.box.height + 2 * g});
            if (a.clipped) both = Intersect(both, a.clip);
            if (b.clipped) both = Intersect(both, b.clip);
            if (both.width > 1 && both.height > 1)
                out.push_back(a.path + " " + Quote(a.text) + " " + Describe(a.box) + " overlaps or touches " +
                              b.path + " " + Quote(b.text) + " " + Describe(b.box));
        }
    return out;
}

std::vector<std::string> FloorProblems(const Walk& walk) {
    std::vector<std::string> out;
    for (const WalkedControl& c : walk.controls)
        if (c.rect.width < kMinControl - 0.5f || c.rect.height < kMinControl - 0.5f)
            out.push_back(c.path + ": a control of " + Describe(c.rect) + ", below " +
                          std::to_string(int(kMinControl)) + " units");
    for (const WalkedText& t : walk.texts)
        if (t.fontSize < kMinFontSize)
            out.push_back(t.path + " " + Quote(t.text) + ": drawn at " + std::to_string(t.fontSize) +
                          ", below " + std::to_string(kMinFontSize));
    return out;
}

} // namespace platformtest
