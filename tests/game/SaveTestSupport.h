#pragma once
// A preference store in a scratch folder, alone or with the save owner on one object of a world.

#include "../ScratchDir.h"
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

// A preference store in a scratch folder named after the test, with no save owner yet.
struct ScratchSaveFixture : ::testing::Test {
    std::filesystem::path dir = testsupport::ScratchDir(
        std::string("save-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::optional<engine::PrefStore> prefs;

    void SetUp() override {
        std::filesystem::remove_all(dir);
        prefs.emplace(dir);
        engine::PrefStore::SetCurrent(&*prefs);
        game::GameFileManager::instance = nullptr;
    }
    void TearDown() override {
        game::GameFileManager::instance = nullptr;
        engine::PrefStore::SetCurrent(nullptr);
        engine::SetLogQuiet(false);
        std::filesystem::remove_all(dir);
    }
    std::string Stored() const { return prefs->GetString("gameFile").value_or(""); }
};

// The scratch store and a world with the save owner on one object.
struct SaveFixture : ScratchSaveFixture {
    std::unique_ptr<engine::World> world;

    void SetUp() override {
        ScratchSaveFixture::SetUp();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        ScratchSaveFixture::TearDown();
    }
    // A new start of the game: the old world and its manager are gone.
    void Restart() {
        world.reset();
        game::GameFileManager::instance = nullptr;
        world = std::make_unique<engine::World>();
    }
    // A manager created now reads whatever the store holds.
    game::GameFileManager* NewManager() {
        return world->CreateGameObject("save")->AddComponent<game::GameFileManager>();
    }
};

} // namespace gametest
