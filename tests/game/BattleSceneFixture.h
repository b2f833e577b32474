#pragma once
// The shipped game scene with the spawner held still, so a test places its own monsters from the
// level's templates and times what follows.

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/life/CharacterLife.h"
#include "game/manager/DebugManager.h"
#include "game/manager/MonsterManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"
#include "game/ui/TextEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace gametest {

struct BattleScene : ::testing::Test {
    game::Scenario scenario;
    game::MonsterManager* mm = nullptr;

    void SetUp() override {
        engine::Random::Seed(5);
        ASSERT_TRUE(scenario.Load("game"));
        game::DebugManager::instance->noNormalAttack = true;
        scenario.RunSeconds(0.3); // the character's record and life are loaded by now
        mm = game::MonsterManager::instance.Get();
        ASSERT_TRUE(mm && mm->levelDataSO);
        mm->spawnSpeed = 0; // ticks only when a test asks for one
    }
    // The level with another wave count, as a designer would set it.
    void SetWaveMax(int waveMax) {
        auto level = std::make_shared<game::LevelDataSO>(*mm->levelDataSO);
        level->waveMax = waveMax;
        mm->levelDataSO = level;
    }
    game::Monster* Spawn(const char* name, engine::Vector3 pos) {
        const engine::GameObject* original =
            scenario.Content().LoadTemplate(std::string("Prefab/Monster/") + name);
        engine::GameObject* go = scenario.World().Instantiate(original, mm->gameObject());
        go->SetPosition(pos);
        game::Monster* m = go->GetComponent<game::Monster>();
        mm->Track(m);
        return m;
    }
    game::CharacterLife& PlayerLife() { return *game::Player::instance->GetComponent<game::CharacterLife>(); }
    template <class T>
    int Count(bool (*pred)(const T&)) {
        int n = 0;
        for (engine::Component* c : scenario.World().Components())
            if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive() && pred(*t)) ++n;
        return n;
    }
    // The floating numbers now shown that satisfy pred.
    int CountNumbers(bool (*pred)(const game::TextEffect::Number&)) {
        const game::TextEffect* numbers = game::TextEffect::Current();
        int n = 0;
        for (size_t i = 0; numbers && i < numbers->Count(); ++i)
            n += pred(numbers->At(i));
        return n;
    }
};

} // namespace gametest
