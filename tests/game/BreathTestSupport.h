#pragma once
// What every breath test shares, whatever its family:
//   BreathTestWorld w;                          the run managers and a breath holder, shipped content
//   auto* b = w.AddBreath<WaterBreathOne>(3);   a breath by its class, under its own key, at level 3
//   auto m = w.MakeMonster({0, 1, 0});          a frozen monster that never dies; w.Damage(m)
//   w.FireByCycle(b);                           a full timer, then one step: it fires if it may
//   LiveObjects<WaterOneBullet>(w.world);       the bullets of a kind alive and shown now
//   ExpectNumbers(NumbersOf(*b), {5, 0.4f, 1.2f}, "water 1 at 1");   a row of a table of numbers
// The world runs 50 frames a second, so every frame is exactly one fixed step.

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

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    // A hand-written breath under the key its class carries.
    template <class B>
    B* AddBreath(int level) {
        return AddBreath<B>(std::string(B::kKey), level);
    }
    template <class B, class F>
    B* AddBreath(int level, F designer) {
        return AddBreath<B>(std::string(B::kKey), level, designer);
    }

    // Fills the breath's timer, so that it fires at the next step if it may.
    static void Ready(BreathBase* b) { b->timer = 1; }
    // A full timer, then one step.
    void FireByCycle(BreathBase* b) {
        Ready(b);
        runner.RunFrames(1);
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

// The components of a kind that are alive and shown now (a hidden child template is not).
template <class T>
std::vector<T*> LiveObjects(engine::World& world) {
    std::vector<T*> out;
    for (engine::Component* c : world.Components())
        if (auto* t = dynamic_cast<T*>(c); t && c->IsAlive() && c->gameObject()->ActiveInHierarchy())
            out.push_back(t);
    return out;
}

// A breath class as a value, for tables of breaths: {"water 1", &AddBreathOf<WaterBreathOne>}.
using AddBreathFn = BreathBase* (*)(BreathTestWorld&, int level);
template <class B>
BreathBase* AddBreathOf(BreathTestWorld& w, int level) {
    return w.AddBreath<B>(level);
}

// A breath's numbers after a refresh, for tables of numbers by level.
struct BreathNumbers {
    int dmg = 0;
    float speed = 0, radius = 0, width = 0, length = 0;
    int workTime = 1;
    bool needTarget = false;
    float ringWidth = 0;
    int targetCount = 0;
};

inline BreathNumbers NumbersOf(const BreathBase& b) {
    return {b.dmg,      b.speed,      b.radius,    b.width,      b.length,
            b.workTime, b.needTarget, b.ringWidth, b.targetCount};
}

inline void ExpectNumbers(const BreathNumbers& got, const BreathNumbers& want, const std::string& what) {
    EXPECT_EQ(got.dmg, want.dmg) << what;
    EXPECT_NEAR(got.speed, want.speed, 1e-5f) << what;
    EXPECT_NEAR(got.radius, want.radius, 1e-5f) << what;
    EXPECT_NEAR(got.width, want.width, 1e-5f) << what;
    EXPECT_NEAR(got.length, want.length, 1e-5f) << what;
    EXPECT_EQ(got.workTime, want.workTime) << what;
    EXPECT_EQ(got.needTarget, want.needTarget) << what;
    EXPECT_NEAR(got.ringWidth, want.ringWidth, 1e-5f) << what;
    EXPECT_EQ(got.targetCount, want.targetCount) << what;
}

} // namespace game
