#pragma once
// Loads the chosen level, sends monsters onto the road in spawn ticks, brings the boss after the
// last wave, keeps the live list, declares the win once the boss is dead and the road is clear, and
// answers the target queries over the live list.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/data/LevelDataSO.h"
#include "game/manager/TargetGrid.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class Monster;

class MonsterManager : public engine::ComponentT<MonsterManager> {
public:
    GAME_COMPONENT(MonsterManager)

    static engine::Ref<MonsterManager> instance;

    float spawnSpeed = 1; // ticks per second, roughly
    // Live monsters in spawn order, from their tick to their death. A monster removes itself if it
    // is destroyed without dying, so every entry is a live object.
    std::vector<Monster*> monsterList;
    std::shared_ptr<const LevelDataSO> levelDataSO;
    bool bossWave = false;
    bool bossSpawned = false;
    int32_t waveIndex = 0;
    bool spawnedOver = false;
    float waveLengthMultiplier = 0;
    bool bossKilled = false;

    void LoadLevel();
    // Why the loaded level could never be won for content that is missing (no level record, no
    // demon king's template, no death burst); empty when it can be.
    std::string WhyLevelCannotBeWon() const;
    void MonsterDead(Monster* _monster);
    void BossMonsterDead();
    int32_t GetSpawnCount() const;
    const engine::GameObject* GetMonsterPrefab() const;
    void SpawnMonster();
    // Starts keeping a monster on the live list (the spawner's, a sample fight's, a test's own).
    void Track(Monster* _monster);
    // Drops a monster from the live list without the death's consequences (destroyed, not killed).
    void Forget(Monster* _monster);

    // The spawn count for run time t and count factor m before the boss.
    static int32_t SpawnCountFormula(float t, float m);

    // Target queries over the live list, in its order. The overloads with `out` clear and fill it,
    // so a caller that keeps its list avoids a new one per query.
    Monster* GetCloestMonsterInRange(engine::Vector3 center, float radius) const;
    std::vector<Monster*> GetMonstersInCircle(engine::Vector3 center, float radius) const;
    void GetMonstersInCircle(engine::Vector3 center, float radius, std::vector<Monster*>& out) const;
    std::vector<Monster*> GetMonstersInRing(engine::Vector3 center, float radius, float width) const;
    void GetMonstersInRing(engine::Vector3 center, float radius, float width,
                           std::vector<Monster*>& out) const;
    std::vector<Monster*> GetMonstersInBox(engine::Vector3 center, engine::Vector2 size, float angle) const;
    void GetMonstersInBox(engine::Vector3 center, engine::Vector2 size, float angle,
                          std::vector<Monster*>& out) const;
    std::vector<Monster*> GetMonstersInCone(engine::Vector3 center, float radius) const;
    void GetMonstersInCone(engine::Vector3 center, float radius, std::vector<Monster*>& out) const;

    // The shape tests themselves, on an offset (monster position minus the shape's centre). All are
    // strict at their edges except the box, which keeps monsters on its edge.
    static bool InCircle(engine::Vector3 d, float radius);
    static bool InRing(engine::Vector3 d, float radius, float width);
    static bool InBox(engine::Vector3 d, engine::Vector2 size, float angle);
    static bool InCone(engine::Vector3 d, float radius);

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    struct MonsterTemplate {
        std::string name;
        engine::Ref<engine::GameObject> original;
    };
    void LoadMonsterTemplates();
    // The one loop behind the shape queries: out gets the listed monsters whose offset from
    // `center` passes `inside`, in list order. `reach` bounds how far from `center` a passing
    // monster can stand, so only the grid's nearby monsters need a look.
    template <class Inside>
    void Collect(engine::Vector3 center, float reach, bool liveAndActiveOnly, Inside inside,
                 std::vector<Monster*>& out) const;
    // True when the grid can answer a query around `center` reaching `reach` (else scan the list).
    bool GridAnswers(engine::Vector3 center, float reach) const;

    float spawnTimer = 0;
    std::vector<MonsterTemplate> monsterTemplates; // "Prefab/Monster" in store order, read once
    std::vector<Monster*> tickMonsters;            // this tick's spawns, reused
    mutable TargetGrid grid;                       // the live list by place
    mutable SlotMarks hits;                        // a query's passing monsters, by grid slot
};

} // namespace game
