/*
 * Hands a level and the rows of its wave table to a field visitor under fixed names, and joins the
 * Chinese name and description into one text. The difficulty factors are only carried here, not
 * applied.
 */
#include "game/data/LevelDataSO.h"

#include "game/data/CharacterDataSO.h"

namespace game {

GAME_RECORD(LevelDataSO);

// A row is a plain struct and not an engine::Record, so it has no GAME_RECORD line and brings a
// VisitFields() of its own.
void MonsterWithTimeData::VisitFields(engine::FieldVisitor& v) {
    v.Field("timeSeconds", timeSeconds);
    v.Field("monsterName", monsterName);
}

void LevelDataSO::VisitFields(engine::FieldVisitor& v) {
    v.Field("levelIndex", levelIndex);
    v.Field("levelName", levelName);
    v.Field("levelNameCH", levelNameCH);
    v.Field("levelDesc", levelDesc);
    v.Field("levelDescCH", levelDescCH);
    v.Field("levelIcon", levelIcon);
    v.Field("monsterWaveDataSOs", monsterWaveDataSOs);
    v.Field("bossMonsterName", bossMonsterName);
    v.Field("waveMax", waveMax);
    v.Field("roadSprite", roadSprite);
    v.Field("lifeMultiplier", lifeMultiplier);
    v.Field("levelWaveLengthMultiplier", levelWaveLengthMultiplier);
    v.Field("monsterCountMultiplier", monsterCountMultiplier);
    v.Field("monsterAttackSpeedMultiplier", monsterAttackSpeedMultiplier);
    v.Field("monsterAttackDamageMultiplier", monsterAttackDamageMultiplier);
    // Both links are shared pointers to other records, the second to this same class, so levels
    // can form a chain; test for null before following one.
    v.Field("unlockNewCharacterDataSO", unlockNewCharacterDataSO);
    v.Field("unlockNewLevelDataSO", unlockNewLevelDataSO);
}

std::string LevelDataSO::GetDesc() const {
    return levelNameCH + "\n" + levelDescCH;
}

} // namespace game
