// The world draw list: what the main camera sees, flattened back to front into plain structs.

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A visual kind of its own, as game code would write one: two marks at its object.
class TwinMarks : public Renderer {
public:
    GAME_COMPONENT(TwinMarks)
    void AddDrawItems(WorldDrawList& list) const override {
        // The sprites get no sorting order of their own here. Both take their place in the list
        // from the component's sortingOrder, so they stay together.
        for (float dx : {-1.0f, 1.0f}) {
            WorldDrawSprite s;
            s.sprite = SpriteIds::Of("Sprites/mark");
            s.position = gameObject()->Position() + Vector3(dx, 0, 0);
            s.width = s.height = 1;
            list.AddSprite(s);
        }
    }
};

// Writes the items in draw order as one string, each followed by a space. item.index counts within
// the array of the item's own kind, so the kind must pick the array first.
std::string Order(const WorldDrawList& list) {
    std::string out;
    for (const WorldDrawItem& item : list.items) {
        switch (item.kind) {
        case WorldDrawItem::Kind::Sprite:
            out += SpriteIds::Key(list.sprites[item.index].sprite) + " ";
            break;
        case WorldDrawItem::Kind::Line:
            out += "line ";
            break;
        case WorldDrawItem::Kind::Text:
            out += std::string(list.texts[item.index].text) + " ";
            break;
        }
    }
    return out;
}

} // namespace

TEST(WorldDrawListTest, SortsBySortingOrderThenCreationAndCarriesWorldValues) {
    World world;
    WorldDrawList list;
    BuildWorldDrawList(world, list);
    EXPECT_FALSE(list.view.present); // no camera: nothing but a background
    EXPECT_TRUE(list.items.empty());

    GameObject* eye = world.CreateGameObject("camera");
    eye->SetPosition({0, 3, 0});
    eye->AddComponent<Camera>()->orthographicSize = 6;
    // The key doubles as the object's name and the sprite key, so Order prints it back.
    auto sprite = [&](const char* key, int order, GameObject* parent = nullptr) {
        auto* s = world.CreateGameObject(key, parent)->AddComponent<SpriteRenderer>();
        s->sprite = key;
        s->sortingOrder = order;
        return s;
    };
    SpriteRenderer* a = sprite("a", 5);
    sprite("b", 0);
    sprite("c", 5);
    // Neither this inactive object nor the next sprite, with zero alpha, may reach the list.
    sprite("hidden", 0)->gameObject()->SetActive(false);
    sprite("clear", 0)->color.a = 0;
    a->gameObject()->SetLocalScale({2, -1, 1});
    a->size = {1.5f, 1};
    a->gameObject()->SetRotation(30);
    GameObject* holder = world.CreateGameObject("holder");
    holder->SetPosition({10, 0, 0});
    auto* line = holder->AddComponent<LineRenderer>();
    line->points = {{0, 0, 0}, {1, 0, 0}};
    line->sortingOrder = 5;
    auto* text = world.CreateGameObject("t")->AddComponent<TextMesh>(); // 100 unless told
    text->text = "12";
    world.CreateGameObject("marks")->AddComponent<TwinMarks>()->sortingOrder = 1;

    BuildWorldDrawList(world, list);
    ASSERT_TRUE(list.view.present);
    EXPECT_FLOAT_EQ(list.view.eye.y, 3);
    EXPECT_FLOAT_EQ(list.view.orthographicSize, 6);
    // Order 0 gives b, 1 the two marks though made last, 5 gives a, c and the line in creation
    // order whatever their kind, and 100 the text.
    EXPECT_EQ(Order(list), "b Sprites/mark Sprites/mark a c line 12 ");
    // Only items is sorted: a is the fourth item drawn but the first sprite stored, because
    // sprites keeps the order of adding.
    const WorldDrawSprite& sa = list.sprites[0];
    // 1.5 * 2 = 3 across, and 1 * -1 = -1 down, the sign being kept.
    EXPECT_FLOAT_EQ(sa.width, 3);   // size times the object's scale
    EXPECT_FLOAT_EQ(sa.height, -1); // mirrored
    EXPECT_NEAR(sa.rotation, 30, 1e-4f);
    // Stops the test here if the line is missing, since lines[0] is read next.
    ASSERT_EQ(list.lines.size(), 1u);
    // firstPoint is the line's start in the shared linePoints; the second point is 10 + 1 = 11.
    EXPECT_FLOAT_EQ(list.linePoints[list.lines[0].firstPoint + 1].x, 11); // local points in the world
}
