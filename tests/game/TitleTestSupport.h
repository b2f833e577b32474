#pragma once
// The shipped title scene over a save in a scratch folder, pressed like a player would: taps at
// the middle of an object's rectangle, through the event system.

#include "SaveTestSupport.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/save/GameFile.h"
#include "game/scenario/Scenario.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace gametest {

struct TitleFixture : ScratchSaveFixture {
    std::unique_ptr<game::Scenario> scenario;

    void SetUp() override {
        ScratchSaveFixture::SetUp();
        engine::ui::EventSystem::Reset();
    }
    void TearDown() override {
        scenario.reset();
        engine::ui::EventSystem::Reset();
        ScratchSaveFixture::TearDown();
    }
    // Stores `saveText` (none: a fresh save) and opens the title scene, its first frames run.
    void OpenTitle(const std::optional<std::string>& saveText = std::nullopt) {
        if (saveText) prefs->SetString("gameFile", *saveText);
        scenario = std::make_unique<game::Scenario>();
        ASSERT_TRUE(scenario->Load("title"));
        Run(0.5);
    }
    // Opens the title over a fresh save changed by `change`.
    void OpenTitleWith(const std::function<void(game::GameFile&)>& change) {
        game::GameFile f;
        change(f);
        OpenTitle(f.ToJsonText());
    }
    // Frames as a platform runs them: the world's frame, then the interface's layout.
    void Frames(uint64_t frames, const std::function<void()>& beforeFrame = {}) {
        for (uint64_t i = 0; i < frames; ++i) {
            if (beforeFrame) beforeFrame();
            scenario->Runner().RunFrames(1);
            engine::ui::UiSystem::UpdateLayout(World());
        }
    }
    void Run(double seconds) { Frames(static_cast<uint64_t>(seconds * 60 + 0.5)); }
    // A key (or controller button) pressed for one frame.
    void Press(engine::Key key) {
        Frames(1, [key] { engine::Input::State().pressed[static_cast<int>(key)] = true; });
        engine::Input::EndFrame();
    }
    // Tab held with Shift for one frame.
    void PressShiftTab() {
        Frames(1, [] {
            engine::Input::State().held[static_cast<int>(engine::Key::Shift)] = true;
            engine::Input::State().pressed[static_cast<int>(engine::Key::Tab)] = true;
        });
        engine::Input::EndFrame();
        engine::Input::State().held[static_cast<int>(engine::Key::Shift)] = false;
    }
    engine::World& World() { return scenario->World(); }
    game::GameFile& Save() { return game::GameFileManager::instance->currentGameFile; }

    // The active object at a path from a scene root; fails the test when there is none.
    engine::GameObject* At(const std::string& path) {
        for (engine::GameObject* root : World().RootObjects()) {
            const std::string name = root->name + "/";
            if (path.rfind(name, 0) == 0)
                if (engine::GameObject* go = root->Find(path.substr(name.size()))) return go;
            if (path == root->name) return root;
        }
        ADD_FAILURE() << "no object at " << path;
        return nullptr;
    }
    // A finger down and up at the middle of the object, then one frame.
    void Tap(engine::GameObject* go) {
        ASSERT_TRUE(go);
        auto* rt = go->GetComponent<engine::ui::RectTransform>();
        ASSERT_TRUE(rt) << go->name << " has no rectangle";
        const engine::ui::UiRect r = rt->Rect();
        const engine::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        ASSERT_EQ(engine::ui::EventSystem::ObjectAt(at) != nullptr, true)
            << "nothing to press on " << go->name;
        engine::ui::EventSystem::PointerDown(0, at);
        engine::ui::EventSystem::PointerUp(0, at);
        Frames(1);
    }
    void Tap(const std::string& path) { Tap(At(path)); }
};

} // namespace gametest
