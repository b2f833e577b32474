#pragma once
// The seam between the world and the platform's drawing, as UiDrawList is for the interface: once
// per frame the engine flattens what the main camera sees into plain structs, back to front (by
// sorting order, ties in creation order), and the renderer draws them without knowing any
// component type. A new visual kind is a Renderer that adds these items, not a backend edit.
// Texts are views into the components: the list is read before the world runs again. Sprites are
// named by number (SpriteKey.h), so the renderer finds their pictures without a key lookup.

#include "engine/Math.h"
#include "engine/render/SpriteKey.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The logical canvas every view maps onto, in pixels.
inline constexpr float kViewPixelWidth = 1080;
inline constexpr float kViewPixelHeight = 1920;

struct WorldView {
    bool present = false; // false: no enabled camera with a positive size; only the background draws
    Vector3 eye;
    float rotation = 0;         // degrees
    float orthographicSize = 5; // half the view height, world units
    Color background = Color::Black();
};

struct WorldDrawSprite {
    SpriteId sprite = kNoSprite; // see SpriteKey.h
    Vector3 position;
    float rotation = 0;                  // degrees
    float width = 0, height = 0;         // world units; a negative one mirrors the sprite
    float tileWidth = 0, tileHeight = 0; // world units; both > 0 when the sprite repeats
    Color color;
    bool flash = false; // a plain white silhouette of the sprite, whatever the tint
    bool flipX = false, flipY = false;
};

struct WorldDrawLine {
    uint32_t firstPoint = 0, pointCount = 0; // world points in WorldDrawList::linePoints
    float width = 0;                         // world units
    Color color;
    bool loop = false;
};

struct WorldDrawText {
    std::string_view text; // may hold <color=...> tags
    Vector3 position;      // the centre of the text
    float rotation = 0;    // degrees
    float lineHeight = 0;  // world units
    Color color;
    Color outlineColor;
};

struct WorldDrawItem {
    enum class Kind : uint8_t { Sprite, Line, Text } kind;
    uint32_t index; // into the list of its kind
};

class WorldDrawList {
public:
    WorldView view;
    std::vector<WorldDrawSprite> sprites;
    std::vector<WorldDrawLine> lines;
    std::vector<WorldDrawText> texts;
    std::vector<Vector2> linePoints;
    std::vector<WorldDrawItem> items; // back to front

    // For renderers: adds an item at the sorting place the builder gave their component.
    void AddSprite(const WorldDrawSprite& s);
    void AddLine(const WorldDrawLine& l); // after pushing its points onto linePoints
    void AddText(const WorldDrawText& t);

private:
    friend void BuildWorldDrawList(World& world, WorldDrawList& out);
    struct Key {
        int order;
        uint32_t added; // ties keep the order of adding: components come in creation order
        WorldDrawItem item;
    };
    void Add(WorldDrawItem::Kind kind, uint32_t index);
    std::vector<Key> keys_;
    int order_ = 0;
};

// Clears `out` (keeping its buffers) and fills it from every active and enabled Renderer of the
// world, seen through the main camera.
void BuildWorldDrawList(World& world, WorldDrawList& out);

} // namespace engine
