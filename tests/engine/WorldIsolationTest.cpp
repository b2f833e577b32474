// Worlds made one after another in one process (every test does that) must not see each other's
// state: what one world's pointers pressed, its clips' voices, what a subsystem kept for it, and
// what one content store read from its files.

#include "../ScratchDir.h"
#include "UiTestSupport.h"

#include "engine/Audio.h"
#include "engine/ContentStore.h"
#include "engine/render/SpriteInfo.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>

using namespace engine;
using namespace engine::ui;
using uitest::MakeCanvas;
using uitest::MakeImage;
using uitest::UiJournal;
using uitest::UiRecorder;

namespace {

constexpr Vector2 kCentre{540, 960};

// A cell under the centre that records its pointer events.
void MakeCell(World& world) {
    GameObject* canvas = MakeCanvas(world, "canvas");
    MakeImage(world, "cell", canvas, {}, {200, 200})->gameObject()->AddComponent<UiRecorder>();
}

TEST(WorldIsolationTest, ANewWorldStartsWithNothingOfTheLastOne) {
    struct Counter {
        int value = 0;
    };
    const int mouse = EventSystem::kMousePointerId;
    UiJournal().clear();
    {
        auto first = std::make_unique<World>();
        MakeCell(*first);
        EventSystem::PointerDown(mouse, kCentre); // pressed and hovered, never released here
        for (int i = 0; i < Audio::kVoicesPerClip; ++i)
            Audio::TakeVoice("Audio/hit", 10);
        EXPECT_FALSE(Audio::ClipVoiceFree("Audio/hit"));
        first->State<Counter>().value = 5;
        EXPECT_EQ(EventSystem::HoveredObject(mouse)->name, "cell");
    }
    World second;
    MakeCell(second);
    UiJournal().clear();
    // The press of the other world is not this world's: releasing here is no click, and nothing
    // here was hovered before the pointer moved in this world.
    EXPECT_EQ(EventSystem::HoveredObject(mouse), nullptr);
    EventSystem::PointerUp(mouse, kCentre);
    EXPECT_EQ(std::count(UiJournal().begin(), UiJournal().end(), "cell.Click"), 0);
    EXPECT_TRUE(Audio::ClipVoiceFree("Audio/hit"));
    EXPECT_EQ(second.State<Counter>().value, 0);
    EventSystem::Reset();
}

TEST(WorldIsolationTest, EachContentStoreReadsItsOwnImageSizes) {
    const std::filesystem::path root = testsupport::ScratchDir("image-sizes");
    auto makeStore = [&](const std::string& folder, int width) {
        std::filesystem::create_directories(root / folder / "Sprites");
        std::ofstream(root / folder / "Sprites" / "mark.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"10\"></svg>";
        return std::make_unique<ContentStore>(root / folder);
    };
    auto narrow = makeStore("narrow", 20);
    auto wide = makeStore("wide", 80);
    EXPECT_EQ(SpriteInfo::PixelSize(*narrow, "Sprites/mark").x, 20);
    EXPECT_EQ(SpriteInfo::PixelSize(*wide, "Sprites/mark").x, 80);
    EXPECT_EQ(SpriteInfo::PixelSize(*narrow, "Sprites/mark").x, 20);
    std::filesystem::remove_all(root);
}

} // namespace
