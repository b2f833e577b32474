#pragma once
// A world with a preference store in a scratch folder and the save owner on one object.

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/World.h"
#include "game/save/GameFileManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace gametest {

struct SaveFixture : ::testing::Test {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("save-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<engine::PrefStore> prefs;
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        prefs.emplace(dir);
        engine::PrefStore::SetCurrent(&*prefs);
        game::GameFileManager::instance = nullptr;
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        game::GameFileManager::instance = nullptr;
        engine::PrefStore::SetCurrent(nullptr);
        engine::SetLogQuiet(false);
        std::filesystem::remove_all(dir);
    }
    // A manager created now reads whatever the store holds.
    game::GameFileManager* NewManager() {
        return world->CreateGameObject("save")->AddComponent<game::GameFileManager>();
    }
    std::string Stored() const { return prefs->GetString("gameFile").value_or(""); }
};

} // namespace gametest
