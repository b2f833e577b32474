#pragma once
// A bare battle world with the shipped content for breath tests: the run managers, a breath holder
// whose breaths are added by hand, monsters placed by hand and frozen, no player unless asked for.
// 50 frames a second, so every frame is exactly one fixed step.

#include "BulletTestWorld.h"

#include "engine/HeadlessRunner.h"
#include "engine/Time.h"
#include "game/breath/BreathBase.h"
#include "game/breath/BreathController.h"
#include "game/data/UpgradeDataSO.h"
#include "game/life/CharacterLife.h"
#include "game/manager/BreathOverallUpgradeManager.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/RelicManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"

#include <string>

namespace game {

struct BreathTestWorld {
    Scenario scenario;
    engine::World& world = scenario.World();
    engine::HeadlessRunner runner{world, 50};
    engine::Ref<TempDataManager> temp;
    engine::Ref<MonsterManager> monsters;
    engine::Ref<UpgradeManager> upgrades;
    engine::Ref<RelicManager> relics;
    engine::Ref<BreathOverallUpgradeManager> overall;
    engine::Ref<BreathController> controller;
    static constexpr int kLife = 100000;

    BreathTestWorld() {
        engine::Time::SetTimeScale(1);
        engine::GameObject* managers = world.CreateGameObject("Managers");
        GameManager* gm = managers->AddComponent<GameManager>();
        gm->thisGameState = GameManager::GameState::Win; // monsters stand still; breaths go on
        temp = managers->AddComponent<TempDataManager>();
        monsters = managers->AddComponent<MonsterManager>();
        upgrades = managers->AddComponent<UpgradeManager>();
        relics = managers->AddComponent<RelicManager>();
        overall = managers->AddComponent<BreathOverallUpgradeManager>();
        controller = world.CreateGameObject("breathHolder")->AddComponent<BreathController>();
        // The managers' first activation (the run modifiers from the tree) happens now, so a test
        // may set modifiers afterwards.
        runner.RunFrames(1);
    }
    ~BreathTestWorld() { engine::Time::SetTimeScale(1); }

    TempDataManager& Temp() { return *temp; }

    std::shared_ptr<const UpgradeDataSO> Record(const std::string& key) {
        return scenario.Content().Load<UpgradeDataSO>(std::string(UpgradeDataSO::kFolder) + "/" + key);
    }

    // A breath under the holder with its record and level; `designer` sets fields before it wakes.
    template <class B, class F>
    B* AddBreath(const std::string& key, int level, F designer) {
        engine::GameObject* go = world.CreateGameObject(key, controller->gameObject());
        go->SetActive(false);
        B* b = go->template AddComponent<B>();
        b->breathName = key;
        b->upgradeDataSO = Record(key);
        designer(*b);
        if (level > 0) upgrades->Preset({{key, level}});
        go->SetActive(true);
        controller->breathBaseList.push_back(b);
        b->Refresh();
        return b;
    }
    template <class B>
    B* AddBreath(const std::string& key, int level) {
        return AddBreath<B>(key, level, [](B&) {});
    }

    engine::Ref<Monster> MakeMonster(engine::Vector3 pos) {
        return PlaceMonster(world, *monsters, pos, kLife);
    }
    int Damage(const engine::Ref<Monster>& m) const { return m ? kLife - m->characterLife->lifeCurrent : -1; }

    Player* MakePlayer(engine::Vector3 pos) {
        engine::GameObject* go = world.CreateGameObject("Player");
        go->SetPosition(pos);
        Player* p = go->AddComponent<Player>();
        p->scrollSpeed = 0;
        go->AddComponent<CharacterLife>()->lifeMax = 10;
        return p;
    }
};

} // namespace game
