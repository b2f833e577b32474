#include "engine/ui/UiSystem.h"

#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LineChart.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

namespace {

// Which of the UI roles a component class plays. It depends on the class alone, so it is worked
// out once per class (by its type index) instead of by a chain of casts on every node every frame.
enum class UiRole : uint8_t { Unknown, None, Rect, Graphic, Selectable, Group, Layout, Fitter, Slider, Mask };

UiRole RoleOf(Component* c) {
    static std::vector<UiRole> roles; // by component type index
    const uint32_t type = c->TypeIndex();
    // New slots start as Unknown, meaning not tested yet. The vector must grow before the
    // reference below is taken, since growing can move its storage.
    if (type >= roles.size()) roles.resize(type + 1, UiRole::Unknown);
    UiRole& role = roles[type];
    // None is a stored answer too, so a class without a UI role goes through the casts once.
    if (role != UiRole::Unknown) return role;
    // The order of the tests is the order of precedence for a class that plays several roles.
    role = dynamic_cast<RectTransform*>(c)       ? UiRole::Rect
           : dynamic_cast<Graphic*>(c)           ? UiRole::Graphic
           : dynamic_cast<Selectable*>(c)        ? UiRole::Selectable
           : dynamic_cast<CanvasGroup*>(c)       ? UiRole::Group
           : dynamic_cast<LayoutGroup*>(c)       ? UiRole::Layout
           : dynamic_cast<ContentSizeFitter*>(c) ? UiRole::Fitter
           : dynamic_cast<Slider*>(c)            ? UiRole::Slider
           : dynamic_cast<RectMask*>(c)          ? UiRole::Mask
                                                 : UiRole::None;
    return role;
}

// The UI components of one object, found in one pass over its components.
struct Parts {
    RectTransform* rect = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    RectMask* mask = nullptr;
    LayoutGroup* layout = nullptr;
    ContentSizeFitter* fitter = nullptr;
    Slider* slider = nullptr;
    Selectable* selectable = nullptr;

    // The first part of its role wins; rect transforms and selectables count even when disabled.
    template <class T>
    static void Keep(T*& slot, Component* c, bool wanted) {
        // The static cast relies on RoleOf having proved the type by dynamic_cast. A component
        // that is not wanted leaves the slot free, so a disabled graphic gives way to a later
        // enabled one.
        if (!slot && wanted) slot = static_cast<T*>(c);
    }

    explicit Parts(const GameObject& go) {
        for (const auto& owned : go.Components()) {
            Component* c = owned.get();
            if (!c->IsAlive()) continue;
            bool on = c->enabled();
            switch (RoleOf(c)) {
            case UiRole::Rect:
                Keep(rect, c, true);
                break;
            case UiRole::Graphic:
                Keep(graphic, c, on);
                break;
            case UiRole::Selectable:
                Keep(selectable, c, true);
                break;
            case UiRole::Group:
                Keep(group, c, on);
                break;
            case UiRole::Layout:
                Keep(layout, c, on);
                break;
            case UiRole::Fitter:
                Keep(fitter, c, on);
                break;
            case UiRole::Slider:
                Keep(slider, c, on);
                break;
            case UiRole::Mask:
                Keep(mask, c, on);
                break;
            case UiRole::Unknown:
            case UiRole::None:
                break;
            }
        }
    }
};

// The walks ask this of children before entering them, so an inactive object hides its whole
// subtree.
bool Live(const GameObject* go) {
    return go->IsAlive() && go->ActiveSelf();
}

// The root canvases of one pass, in a buffer the world keeps so that a pass does not allocate.
struct CanvasScratch {
    std::vector<Canvas*> canvases;
};
// Returns the world's own buffer, refilled on each call: use the result before asking for the same
// world's canvases again.
std::vector<Canvas*>& CanvasesOf(World& world) {
    std::vector<Canvas*>& canvases = world.State<CanvasScratch>().canvases;
    Canvas::RootCanvases(world, canvases);
    return canvases;
}

// Rectangles that do not meet give size 0, not a negative one: 0..10 and 20..30 yield x 20, width
// 0, and Inside then rejects every point.
UiRect Intersect(const UiRect& a, const UiRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The right and bottom edges are excluded, so of two rectangles spanning 0..10 and 10..20, x = 10
// belongs to the second alone.
bool Inside(const UiRect& r, Vector2 p) {
    return p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height;
}

// ---- layout ----

void LayoutNode(GameObject& go, const UiPlacement* parent, bool interactable) {
    Parts parts(go);
    UiPlacement placement = UiPlacement::Root();
    if (parent) {
        // Fitting changes sizeDelta, so it has to come before the placement is computed from the
        // rect. The difference is added because sizeDelta need not equal the size when anchors
        // stretch: preferred 300 against current 200 adds 100.
        if (parts.fitter && parts.rect) {
            Vector2 pref = LayoutGroup::PreferredSizeOf(go, parent->size);
            Vector2 current = LayoutGroup::CurrentSize(*parts.rect, parent->size);
            if (parts.fitter->horizontalFit != FitMode::Unconstrained)
                parts.rect->sizeDelta.x += pref.x - current.x;
            if (parts.fitter->verticalFit != FitMode::Unconstrained)
                parts.rect->sizeDelta.y += pref.y - current.y;
        }
        placement = UiPlacement::Child(go, parts.rect, *parent);
    }
    // A group's own lock holds in any case; ignoreParentGroups only lifts the locks from above.
    // The result applies to this object's selectable as well as to its children.
    if (parts.group)
        interactable = (parts.group->ignoreParentGroups || interactable) && parts.group->interactable;
    // Moves the fill's anchors before the children are visited, so a fill below this object is
    // placed by the current value in the same pass.
    if (parts.slider) parts.slider->UpdateVisuals();
    if (parts.selectable) {
        parts.selectable->SetGroupsAllowInteraction(interactable);
        if (auto* toggle = dynamic_cast<Toggle*>(parts.selectable)) toggle->UpdateGraphic();
    }
    // Runs before the recursion, so what it sets on the children is there when they are placed.
    if (parts.layout) parts.layout->Arrange(placement.size);
    const auto& children = go.Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (Live(children[i])) LayoutNode(*children[i], &placement, interactable);
}

// ---- drawing ----

struct DrawState {
    float alpha = 1;
    bool clipped = false;
    UiRect clip;
};

class Collector {
public:
    explicit Collector(UiDrawList& list) : list_(list) {}
    // Cuts off what a longer previous frame left: after 50 items then and 30 now, the last 20 go.
    // Until this runs, the list can still end in stale items.
    ~Collector() { list_.resize(used_); } // shrinking keeps the capacity

    void Node(GameObject& go, const UiPlacement* parent, DrawState state) {
        Parts parts(go);
        UiPlacement placement = parent ? UiPlacement::Child(go, parts.rect, *parent) : UiPlacement::Root();
        // Nested groups multiply: 0.5 inside 0.5 draws at 0.25, or at 0.5 when the inner group
        // ignores its parents.
        if (parts.group)
            state.alpha = (parts.group->ignoreParentGroups ? 1 : state.alpha) * parts.group->alpha;
        UiRect rect = placement.CanvasRect();
        // The object is emitted before its children, so it lies behind them, and before its own
        // mask is applied, so that mask clips the children only.
        if (parts.graphic) Emit(*parts.graphic, placement, rect, state);
        if (parts.mask) {
            // A mask inside another can only narrow the visible area.
            state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
            state.clipped = true;
        }
        const auto& children = go.Children();
        for (size_t i = 0; i < children.size(); ++i)
            if (Live(children[i])) Node(*children[i], &placement, state);
    }

    // The keyboard focus: a vermilion seal-ink frame between two ink edges just outside the
    // focused rectangle, turned with it, gently pulsing on real time so it catches the eye on a
    // still panel. Vermilion, not gold: a chosen cell is gold itself and swallowed a gold frame.
    void FocusFrame(const UiPlacement& placement) {
        UiRect r = placement.CanvasRect();
        // Swings between 0.6 and 1, so the frame does not fade out entirely.
        float pulse = 0.8f + 0.2f * std::sin(static_cast<float>(Time::RealNow()) * 6.0f);
        // This dark band covers 4 to 20 pixels outside the rectangle. The red one drawn over it
        // covers 8 to 16, leaving a dark edge 4 pixels wide on either side.
        Bars(r, 20, 16, Color(0.12f, 0.1f, 0.09f, 0.95f), placement);
        Bars(r, 16, 8, Color(0.84f, 0.2f, 0.14f, pulse), placement);
    }

private:
    // Four plain bars of width `w` whose outer edge lies `out` pixels outside `r`.
    void Bars(const UiRect& r, float out, float w, Color color, const UiPlacement& placement) {
        const UiRect bars[4] = {{r.x - out, r.y - out, r.width + 2 * out, w},
                                {r.x - out, r.y + r.height + out - w, r.width + 2 * out, w},
                                {r.x - out, r.y - out + w, w, r.height + 2 * out - 2 * w},
                                {r.x + r.width + out - w, r.y - out + w, w, r.height + 2 * out - 2 * w}};
        for (const UiRect& bar : bars) {
            UiDrawItem& item = Next();
            item.kind = UiDrawItem::Kind::Image;
            item.image.rect = bar;
            item.image.sprite = kNoSprite;
            item.image.color = color;
            item.image.fill = ImageFill::Simple;
            item.image.fillAmount = 1;
            item.image.preserveAspect = false;
            item.clipped = false;
            item.rotation = placement.rotation;
            item.pivot = placement.PivotPoint();
        }
    }

    // Hands out existing items first and grows the list only past its end. Growing may move the
    // items, so a returned reference is good only until the next call.
    UiDrawItem& Next() {
        if (used_ == list_.size()) list_.emplace_back();
        return list_[used_++];
    }

    void Emit(const Graphic& graphic, const UiPlacement& placement, const UiRect& rect,
              const DrawState& state) {
        if (rect.width <= 0 || rect.height <= 0) return;
        if (state.clipped) {
            UiRect visible = Intersect(rect, state.clip);
            if (visible.width <= 0 || visible.height <= 0) return;
        }
        Color color = graphic.DrawColor();
        color.a *= state.alpha;
        if (color.a <= 0) return;
        if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            UiDrawItem& item = Next();
            item.kind = UiDrawItem::Kind::Image;
            UiDrawImage& d = item.image;
            d.rect = rect;
            d.sprite = image->sprite.Id();
            d.color = color;
            d.fill = ImageFill::Simple;
            d.fillAmount = 1;
            if (image->imageType == ImageType::Filled) {
                d.fill = image->fillMethod == FillMethod::Horizontal ? ImageFill::Horizontal
                         : image->fillMethod == FillMethod::Vertical ? ImageFill::Vertical
                                                                     : ImageFill::Radial360;
                d.fillAmount = Clamp01(image->fillAmount);
            }
            d.preserveAspect = image->preserveAspect;
            item.clipped = state.clipped;
            item.clip = state.clip;
            item.rotation = placement.rotation;
            item.pivot = placement.PivotPoint();
        } else if (const auto* chart = dynamic_cast<const LineChart*>(&graphic)) {
            Chart(*chart, color.a, placement, rect, state);
        } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            int fontSize = RoundToInt(static_cast<float>(text->fontSize) * std::fabs(placement.scale.y));
            if (text->text.empty() || fontSize <= 0) return;
            UiDrawItem& item = Next();
            item.kind = UiDrawItem::Kind::Text;
            UiDrawText& d = item.text;
            d.rect = rect;
            d.text = text->text;
            d.fontSize = fontSize;
            d.color = color;
            d.align = text->alignment;
            d.wrap = text->wrap;
            d.lineSpacing = text->lineSpacing;
            // The drawer fades the outline with the text's own (already faded) alpha.
            d.outlineColor = text->outlineColor;
            item.clipped = state.clipped;
            item.clip = state.clip;
            item.rotation = placement.rotation;
            item.pivot = placement.PivotPoint();
        }
    }

    // A bar of thickness `t` from `a` to `b` (unturned canvas points, y down), turned with the
    // placement.
    void Stroke(Vector2 a, Vector2 b, float t, Color color, const UiPlacement& placement,
                const DrawState& state) {
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0) return;
        // The start point turned about the placement's pivot, as the drawer turns the rectangle.
        Vector2 start = a;
        if (placement.rotation != 0) {
            const Vector2 p = placement.PivotPoint();
            const float r = placement.rotation * 0.017453292f;
            const float c = std::cos(r), s = std::sin(r);
            const float ox = a.x - p.x, oy = a.y - p.y;
            start = {p.x + ox * c + oy * s, p.y - ox * s + oy * c};
        }
        UiDrawItem& item = Next();
        item.kind = UiDrawItem::Kind::Image;
        // Reaching half a thickness past both ends, so the joints of a polyline close.
        item.image.rect = {start.x - t * 0.5f, start.y - t * 0.5f, length + t, t};
        item.image.sprite = kNoSprite;
        item.image.color = color;
        item.image.fill = ImageFill::Simple;
        item.image.fillAmount = 1;
        item.image.preserveAspect = false;
        item.clipped = state.clipped;
        item.clip = state.clip;
        item.rotation = placement.rotation + std::atan2(-dy, dx) * 57.29578f;
        item.pivot = start;
    }

    void Chart(const LineChart& chart, float alpha, const UiPlacement& placement, const UiRect& rect,
               const DrawState& state) {
        Color rule = chart.ruleColor;
        rule.a *= alpha;
        for (int i = 0; i < 4; ++i) {
            const float y = rect.y + rect.height * (1 - 0.25f * static_cast<float>(i));
            Stroke({rect.x, y}, {rect.x + rect.width, y}, i == 0 ? 3.0f : 1.5f, rule, placement, state);
        }
        const float top = chart.top > 0 ? chart.top : 1;
        const float t = chart.thickness;
        // Two passes per series: a dark edge a little wider, then the colour, so lines that cross
        // stay apart as ink strokes do.
        for (size_t s = 0; s < chart.SeriesCount(); ++s) {
            const LineChart::Series& series = chart.SeriesAt(s);
            const size_t n = series.values.size();
            if (n == 0) continue;
            auto point = [&](size_t i) {
                const float x = n == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(n - 1);
                const float v = std::clamp(series.values[i] / top, 0.0f, 1.0f);
                return Vector2{rect.x + rect.width * x, rect.y + rect.height * (1 - v)};
            };
            const Color edge{series.color.r * 0.3f, series.color.g * 0.3f, series.color.b * 0.3f,
                             0.85f * alpha};
            Color ink = series.color;
            ink.a *= alpha;
            for (int pass = 0; pass < 2; ++pass)
                for (size_t i = 0; i + 1 < std::max<size_t>(n, 2); ++i) {
                    const Vector2 a = point(i), b = n == 1 ? point(0) + Vector2{1, 0} : point(i + 1);
                    if (pass == 0)
                        Stroke(a, b, t + 4, edge, placement, state);
                    else
                        Stroke(a, b, t, ink, placement, state);
                }
        }
    }

    UiDrawList& list_;
    size_t used_ = 0;
};

// ---- raycasts ----

struct RayState {
    bool interactable = true;
    bool blocks = true;
    bool clipped = false;
    UiRect clip;
};

void RayNode(GameObject& go, const UiPlacement* parent, RayState state, Vector2 point, UiRaycastHit& hit) {
    Parts parts(go);
    UiPlacement placement = parent ? UiPlacement::Child(go, parts.rect, *parent) : UiPlacement::Root();
    if (parts.group) {
        bool fresh = parts.group->ignoreParentGroups;
        // The two flags act differently: a locked object still takes the hit and reports it as not
        // interactable, while one that does not block lets the point through to what lies behind.
        state.interactable = (fresh || state.interactable) && parts.group->interactable;
        state.blocks = (fresh || state.blocks) && parts.group->blocksRaycasts;
    }
    UiRect rect = placement.CanvasRect();
    // The clip comes from masks further up, as this object's own is applied further down.
    // Returning here skips the children as well.
    if (state.clipped && !Inside(state.clip, point)) return; // nothing below a mask reaches outside it
    // Later objects draw on top, so the last hit in drawing order wins. A turned rectangle is hit
    // where it is drawn: the point is tested in its own, unturned frame.
    if (parts.graphic && parts.graphic->raycastTarget && state.blocks &&
        Inside(rect, placement.Unturn(point)))
        hit = {&go, state.interactable};
    // Applied after the object's own hit test, in the same order as when drawing, so it limits the
    // children alone.
    if (parts.mask) {
        state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
        state.clipped = true;
    }
    const auto& children = go.Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (Live(children[i])) RayNode(*children[i], &placement, state, point, hit);
}

} // namespace

void UiSystem::UpdateLayout(World& world) {
    auto& canvases = CanvasesOf(world);
    for (Canvas* c : canvases)
        LayoutNode(*c->gameObject(), nullptr, true);
}

void UiSystem::CollectDrawList(World& world, UiDrawList& list) {
    auto& canvases = CanvasesOf(world);
    // Lives until the function returns, so the list is trimmed only after the focus frame has been
    // added.
    Collector collector(list);
    for (Canvas* c : canvases)
        collector.Node(*c->gameObject(), nullptr, {});
    // Added after all canvases, so the frame is drawn over them, and outside the walk, so no mask
    // or group alpha touches it.
    if (FocusScope* scope = FocusScope::Top(world); scope && scope->FocusVisible())
        collector.FocusFrame(RectTransform::PlacementOf(*scope->Focused()));
}

UiRaycastHit UiSystem::Raycast(World& world, Vector2 canvasPoint) {
    auto& canvases = CanvasesOf(world);
    // One hit is shared by all canvases, so a later canvas overrides an earlier one. If nothing is
    // under the point, it is returned as constructed.
    UiRaycastHit hit;
    for (Canvas* c : canvases)
        RayNode(*c->gameObject(), nullptr, {}, canvasPoint, hit);
    return hit;
}

} // namespace engine::ui
