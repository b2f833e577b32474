#pragma once
// Content keys that the code itself names. Everything else is found through other records.

namespace game::keys {

// Characters, in the order of the four character bodies.
inline constexpr const char* kCharacterTan = "01 tan";
inline constexpr const char* kCharacterQi = "02 qi";
inline constexpr const char* kCharacterZhu = "03 zhu";
inline constexpr const char* kCharacterDou = "04 dou";
// Position carries meaning here: index 0 goes with the first body and index 3 with the fourth.
// Reordering the list would pair a body with another character's key.
inline constexpr const char* kCharacters[] = {kCharacterTan, kCharacterQi, kCharacterZhu, kCharacterDou};

// Stands alone without a list; further levels can be reached from a level record through its
// unlockNewLevelDataSO.
inline constexpr const char* kFirstLevel = "01 level one";

// The breaths with code of their own carry their keys in their classes (GAME_BREATH) and are listed
// by their families (game/breath/BreathFamily.h).

// Elements, in BreathType order from Water to Flower.
inline constexpr const char* kElementWater = "element 1 water";
inline constexpr const char* kElementLightning = "element 2 lightning";
inline constexpr const char* kElementBeast = "element 3 beast";
inline constexpr const char* kElementFire = "element 4 fire";
inline constexpr const char* kElementWind = "element 5 wind";
inline constexpr const char* kElementFlower = "element 6 flower";
// A BreathType value from 0 to 5 can serve as the index: Fire is 3, and kElements[3] is the fire
// key. Blood is 6 and has no element here, so it must be kept out before indexing, or the read
// runs past the end.
inline constexpr const char* kElements[] = {kElementWater, kElementLightning, kElementBeast,
                                            kElementFire,  kElementWind,      kElementFlower};

// Relics.
inline constexpr const char* kRelicVorthanEmblem = "01 vorthan emblem";
// Digits, blanks and spelling are all part of a key. Changing a single letter makes a different
// key, so edit one only together with the record that bears it.
inline constexpr const char* kRelicSunOfTheKelmar = "02 sun of the kelmar";
inline constexpr const char* kRelicWindHaorl = "03 wind haorl";
inline constexpr const char* kRelicThunderFeather = "04 thunder feather";
inline constexpr const char* kRelicFlamePillarBladeShard = "05 flame pillar blade shard";
inline constexpr const char* kRelicBloodEdge = "06 blood edge";
inline constexpr const char* kRelicButterflyHouseSachet = "07 butterfly house sachet";
inline constexpr const char* kRelicMistWisp = "08 mist wisp";
inline constexpr const char* kRelicTrainingBandage = "09 training bandage";
inline constexpr const char* kRelicFlowerHairpin = "10 flower hairpin";
inline constexpr const char* kRelicEchoDrum = "11 echo drum";
inline constexpr const char* kRelicCirmsonBladeFragment = "12 cirmson blade fragment";
inline constexpr const char* kRelicNecklace = "13 necklace";
inline constexpr const char* kRelicPillarCrest = "14 pillar crest";
inline constexpr const char* kRelicBloodPouch = "15 blood pouch";
inline constexpr const char* kRelicAromaticFlask = "16 aromatic flask";
inline constexpr const char* kRelicStillnessTallsman = "17 stillness tallsman";
inline constexpr const char* kRelicSoundBell = "18 sound bell";
// Follows the leading numbers, so relic n is at index n - 1: "18 sound bell" is kRelics[17]. The
// two-digit prefixes make a plain text sort give the same order.
inline constexpr const char* kRelics[] = {kRelicVorthanEmblem,
                                          kRelicSunOfTheKelmar,
                                          kRelicWindHaorl,
                                          kRelicThunderFeather,
                                          kRelicFlamePillarBladeShard,
                                          kRelicBloodEdge,
                                          kRelicButterflyHouseSachet,
                                          kRelicMistWisp,
                                          kRelicTrainingBandage,
                                          kRelicFlowerHairpin,
                                          kRelicEchoDrum,
                                          kRelicCirmsonBladeFragment,
                                          kRelicNecklace,
                                          kRelicPillarCrest,
                                          kRelicBloodPouch,
                                          kRelicAromaticFlask,
                                          kRelicStillnessTallsman,
                                          kRelicSoundBell};

// Overall upgrades per breath type.
inline constexpr const char* kOverallWaterDamage = "water 01 damage";
inline constexpr const char* kOverallWaterSpeed = "water 02 speed";
inline constexpr const char* kOverallWaterRange = "water 03 range";
inline constexpr const char* kOverallLightningDamage = "lightning 01 damage";
inline constexpr const char* kOverallLightningSpeed = "lightning 02 speed";
inline constexpr const char* kOverallLightningRange = "lightning 03 range";
inline constexpr const char* kOverallBeastDamage = "beast 01 damage";
inline constexpr const char* kOverallBeastSpeed = "beast 02 speed";
inline constexpr const char* kOverallBeastRange = "beast 03 range";
inline constexpr const char* kOverallBloodDamage = "blood 01 damage";
inline constexpr const char* kOverallBloodSpeed = "blood 02 speed";
inline constexpr const char* kOverallBloodRange = "blood 03 range";
inline constexpr const char* kOverallFireDamage = "fire 01 damage";
inline constexpr const char* kOverallFireSpeed = "fire 02 speed";
inline constexpr const char* kOverallFireRange = "fire 03 range";
inline constexpr const char* kOverallWindDamage = "wind 01 damage";
inline constexpr const char* kOverallWindSpeed = "wind 02 speed";
inline constexpr const char* kOverallWindRange = "wind 03 range";
inline constexpr const char* kOverallFlowerDamage = "flower 01 damage";
inline constexpr const char* kOverallFlowerSpeed = "flower 02 speed";
inline constexpr const char* kOverallFlowerRange = "flower 03 range";
// Three per type, damage, speed and range, in the order of kOverallUpgradeTypes.
inline constexpr const char* kOverallUpgrades[] = {
    kOverallWaterDamage,    kOverallWaterSpeed,     kOverallWaterRange,   kOverallLightningDamage,
    kOverallLightningSpeed, kOverallLightningRange, kOverallBeastDamage,  kOverallBeastSpeed,
    kOverallBeastRange,     kOverallBloodDamage,    kOverallBloodSpeed,   kOverallBloodRange,
    kOverallFireDamage,     kOverallFireSpeed,      kOverallFireRange,    kOverallWindDamage,
    kOverallWindSpeed,      kOverallWindRange,      kOverallFlowerDamage, kOverallFlowerSpeed,
    kOverallFlowerRange};

// Upgrade-tree nodes whose levels feed the run modifiers.
inline constexpr const char* kTreeLifeMax = "a1 life max";
// Each of these strings is also the branch name under which the save record keeps the node's
// bought level, so changing one cuts it off from levels already saved. The prefixes have gaps (a1
// is followed by a3, b1 by b3), so a key cannot be derived by counting.
inline constexpr const char* kTreeAdditionalExperience = "a3 additional experience";
inline constexpr const char* kTreeAttackSpeed = "b1 attack speed";
inline constexpr const char* kTreeAdditionalMoney = "b3 additional money";
inline constexpr const char* kTreeAdditionalDmg = "c1 additional dmg";
inline constexpr const char* kTreeLifeHeal = "c2 life heal";
inline constexpr const char* kTreeDemonMarkLevelReduce = "c3 demon mark level reduce";
inline constexpr const char* kTreeDemonMarkLastTimeAdditional = "c4 demon mark last time additional";
inline constexpr const char* kTreeCritChanceAdditional = "c5 crit chance additional";
inline constexpr const char* kTreeBreathRange = "c6 breath range";

// Sounds the code plays by name, and the folders it draws a sound from at random.
inline constexpr const char* kSoundClick = "click1";
inline constexpr const char* kSoundUnlock = "unlock";
inline constexpr const char* kSoundExperience = "experience";
inline constexpr const char* kSoundFeather = "feather";
inline constexpr const char* kSoundHit = "hit";
inline constexpr const char* kSoundPlayerHitted = "playerHitted";
// Holds single sounds only. A folder name belongs in kSoundFolders, since it stands for a choice
// among sounds and not for one that can be played by name.
inline constexpr const char* kSounds[] = {kSoundClick,   kSoundUnlock, kSoundExperience,
                                          kSoundFeather, kSoundHit,    kSoundPlayerHitted};
inline constexpr const char* kSoundFolderBlood = "blood";
// Has the same shape as kSounds although it holds one entry, so a further folder takes a constant
// and an entry here.
inline constexpr const char* kSoundFolders[] = {kSoundFolderBlood};

// The two scenes; the game cannot start without them.
inline constexpr const char* kScenes[] = {"Scenes/title", "Scenes/game"};

// Object templates the code clones by a fixed path (a breath's bullet is its class's, listed in
// its family's table). A test holds every such path in the code to this list.
inline constexpr const char* kTemplates[] = {
    "Prefab/Bullet/bossDeadBullet",
    "Prefab/Effect/demonMarksEffect",
    "Prefab/Effect/monsterDeadEffect",
    "Prefab/UI/attractCaption",
    "Prefab/UI/keptRunPanel",
    "Prefab/UI/breathOverallUpgradePanel",
    "Prefab/UI/characterLifeSlider",
    "Prefab/UI/eventTextEffectContainer",
    "Prefab/UI/gameLosePanel",
    "Prefab/UI/gameSettlePanel",
    "Prefab/UI/gameWinPanel",
    "Prefab/UI/optionsPanel",
    "Prefab/UI/pausePanel",
    "Prefab/UI/playerHittedEffectPanel",
    "Prefab/UI/relicChoosePanel",
    "Prefab/UI/remindMark",
    "Prefab/UI/replayCaption",
    "Prefab/UI/saveProblemPanel",
    "Prefab/UI/sceneChangeCanvas",
    "Prefab/UI/textSingle",
    "Prefab/UI/unlockNewStuffPanel",
    "Prefab/UI/upgradeChoosePanel",
    "Prefab/UI/upgradeTreePointsContainer",
    "Prefab/baseAttackBullet/douSwordSlash",
    "Prefab/baseAttackBullet/qiSwordSlash",
    "Prefab/baseAttackBullet/swordSlash",
    "Prefab/baseAttackBullet/zhuSwordSlash",
    "Prefab/characterShadow",
    "Prefab/circleRender",
    "Prefab/experiencePoint",
    "Prefab/heroRing",
    "Prefab/invincibleShield",
    "Prefab/monsterAttackSlash",
    "Prefab/textEffect",
};

// Sprites the code draws by a fixed key.
inline constexpr const char* kSprites[] = {
    "Sprites/UI/cellFrame beast", "Sprites/UI/cellFrame blood", "Sprites/UI/cellFrame lightning",
    "Sprites/UI/cellFrame water", "Sprites/UI/joystickBase",    "Sprites/UI/joystickKnob",
};

// Folders the code lists whole, so every file in them is named by the code.
inline constexpr const char* kListedFolders[] = {"Prefab/Monster"};

// Folders whose _order.json fixes the store order that the offers' seeded draws follow.
inline constexpr const char* kOrderedFolders[] = {"UpgradeDataSOs", "BreathOverallUpgradeDataSOs"};

} // namespace game::keys
