#pragma once
// A bare battle world for bullet and attack tests: the managers the shapes read, monsters placed
// by hand and frozen in place, and no player unless a test asks for one (so hits push nothing).

#include "engine/ContentStore.h"
#include "engine/HeadlessRunner.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"

namespace game {

// A monster placed by hand on the spawner's live list; it stands still while the run is not idle.
inline engine::Ref<Monster> PlaceMonster(engine::World& world, MonsterManager& monsters, engine::Vector3 pos,
                                         int lifeMax) {
    engine::GameObject* go = world.CreateGameObject("monster");
    go->SetPosition(pos);
    go->AddComponent<CharacterLife>();
    Monster* m = go->AddComponent<Monster>();
    m->lifeMax = lifeMax;
    monsters.Track(m);
    return m;
}

// The shipped content as the current store while it lives, for tests whose bullets clone templates.
struct ShippedContent {
    engine::ContentStore store{engine::ContentStore::FindRoot(nullptr)};
    engine::ContentStore* previous = engine::ContentStore::Current();
    ShippedContent() { engine::ContentStore::SetCurrent(&store); }
    ~ShippedContent() { engine::ContentStore::SetCurrent(previous); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;
};

struct BulletTestWorld {
    engine::World world;
    engine::HeadlessRunner runner;
    engine::Ref<TempDataManager> temp;
    engine::Ref<MonsterManager> monsters;
    static constexpr int kLife = 1000;

    explicit BulletTestWorld(float fps = 60) : runner(world, fps) {
        engine::Time::SetTimeScale(1);
        Player::instance = nullptr;
        engine::GameObject* managers = world.CreateGameObject("Managers");
        GameManager* gm = managers->AddComponent<GameManager>();
        gm->thisGameState = GameManager::GameState::Win; // monsters stand still; bullets go on
        temp = managers->AddComponent<TempDataManager>();
        monsters = managers->AddComponent<MonsterManager>();
    }
    ~BulletTestWorld() { engine::Time::SetTimeScale(1); }

    TempDataManager& Temp() { return *temp; }

    engine::Ref<Monster> MakeMonster(engine::Vector3 pos) {
        return PlaceMonster(world, *monsters, pos, kLife);
    }
    // Every hit of a 1-damage bullet takes one point (no crits: the crit chance is 0).
    int Hits(const engine::Ref<Monster>& m) const { return m ? kLife - m->characterLife->lifeCurrent : -1; }
    engine::Vector3 PositionOf(const engine::Ref<Monster>& m) const { return m->gameObject()->Position(); }

    void SetPlayerLife(int lifeCurrent, int lifeMax) {
        if (!Player::instance) {
            engine::GameObject* go = world.CreateGameObject("Player");
            go->AddComponent<Player>()->scrollSpeed = 0;
            go->AddComponent<CharacterLife>();
        }
        CharacterLife* life = Player::instance->GetComponent<CharacterLife>();
        life->lifeMax = lifeMax;
        life->lifeCurrent = lifeCurrent;
    }
};

} // namespace game
