#pragma once
// A level: shown texts, picture, wave table, boss, road image, difficulty factors and what winning
// it unlocks.

#include "engine/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

class CharacterDataSO;

// One row of a wave table: until `timeSeconds` (before the level's wave-length factor) send
// `monsterName`. Rows ascend in time; the last one also covers all later time.
struct MonsterWithTimeData {
    int timeSeconds = 0;
    std::string monsterName; // template name under "Prefab/Monster"
    void VisitFields(engine::FieldVisitor& v);
};

class LevelDataSO : public engine::Record {
public:
    static constexpr const char* kFolder = "LevelDataSOs";

    const char* TypeName() const override { return "LevelDataSO"; }
    void VisitFields(engine::FieldVisitor& v) override;

    int levelIndex = 1;
    std::string levelName;
    std::string levelNameCH;
    std::string levelDesc;
    std::string levelDescCH;
    std::string levelIcon; // sprite key
    std::vector<MonsterWithTimeData> monsterWaveDataSOs;
    std::string bossMonsterName; // template name under "Prefab/Monster"
    int waveMax = 120;           // spawn waves before the boss, before the wave-length factor
    std::string roadSprite;      // sprite key of every road piece
    float lifeMultiplier = 1;
    float levelWaveLengthMultiplier = 1;
    float monsterCountMultiplier = 1;
    float monsterAttackSpeedMultiplier = 1;
    float monsterAttackDamageMultiplier = 1;
    std::shared_ptr<const CharacterDataSO> unlockNewCharacterDataSO; // may be absent
    std::shared_ptr<const LevelDataSO> unlockNewLevelDataSO;         // may be absent

    std::string GetDesc() const;
};

} // namespace game
