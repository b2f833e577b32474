/*
 * Stages the named sample fights in a battle scene that is already loaded. StartSample first
 * refuses any scene but "game", or one without its two managers, and then takes one of three ways:
 * it starts a coroutine that requests a choice panel, places a crowd with a burst on the player,
 * or places a sturdier crowd and turns to the demon marks. PlaceCrowd does the spawning for both
 * fights. The outcome travels as text: an empty string means the sample was accepted, anything
 * else is the message to print.
 */
#include "game/scenario/SampleFight.h"

#include "engine/ContentStore.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "game/bullet/BossDeadBullet.h"
#include "game/life/CharacterLife.h"
#include "game/manager/GameManager.h"
#include "game/manager/MonsterManager.h"
#include "game/manager/TempDataManager.h"
#include "game/manager/UpgradeManager.h"
#include "game/monster/Monster.h"
#include "game/player/Player.h"
#include "game/player/PlayerLevelController.h"

namespace game {

// Draws random points in the box and throws away those inside the clear circle; only placed
// monsters count towards the total. The box must therefore reach beyond the circle, or the loop
// has no point to accept. With the defaults around the player, the circle covers about 4.5 of the
// box's 40 square units.
std::vector<Monster*> PlaceCrowd(const CrowdOptions& o) {
    std::vector<Monster*> placed;
    MonsterManager* mm = MonsterManager::instance.Get();
    const Player* player = Player::instance.Get();
    engine::ContentStore* store = engine::ContentStore::Current();
    const engine::GameObject* tpl =
        store ? store->LoadTemplate(std::string("Prefab/Monster/") + o.monster) : nullptr;
    if (!mm || !player || !tpl) return placed;
    const engine::Vector3 c = player->gameObject()->Position() + o.centre;
    const engine::Vector3 p = player->gameObject()->Position();
    while (static_cast<int>(placed.size()) < o.count) {
        const engine::Vector3 at(c.x + engine::Random::Range(-o.halfSize.x, o.halfSize.x),
                                 c.y + engine::Random::Range(-o.halfSize.y, o.halfSize.y), 0);
        // Measured from the player, not from the box's centre, which may be shifted away.
        if ((at - p).Magnitude() < o.clearRadius) continue;
        engine::GameObject* go = engine::World::Current().Instantiate(tpl, mm->gameObject());
        go->SetPosition(at);
        Monster* m = go->GetComponent<Monster>();
        // A template without a Monster would leave `placed` at the same size on every turn, so the
        // loop has to end here.
        if (!m) return placed;
        // The current life is set along with both maxima, so the monster starts full. Zero keeps
        // the life it came with.
        if (o.life > 0) {
            m->lifeMax = o.life;
            if (CharacterLife* life = go->GetComponent<CharacterLife>()) {
                life->lifeMax = o.life;
                life->lifeCurrent = o.life;
            }
        }
        mm->Track(m);
        placed.push_back(m);
    }
    return placed;
}

namespace {
// Read by IsSampleName and SampleNames only. StartSample compares names of its own, so a new
// sample needs an entry here and a branch there.
constexpr std::string_view kSamples[] = {"crowd", "burst", "upgrades", "elements", "relics", "overall"};

// The choice panels open two real seconds in, once the scene's mask has opened, so a screenshot can
// catch the pop-in.
engine::Co OpenChoiceIE(ChoiceKind kind, std::string breathKey, int32_t playerLevel) {
    co_await engine::WaitRealSeconds(2);
    // Set before the request, so the level is in place when the panel is asked for. Zero leaves
    // the level alone.
    if (playerLevel > 0)
        if (PlayerLevelController* plc = PlayerLevelController::instance.Get()) plc->level = playerLevel;
    if (GameManager* gm = GameManager::instance.Get()) gm->choicePanels.Request(kind, breathKey);
}
} // namespace

bool IsSampleName(std::string_view name) {
    for (std::string_view s : kSamples)
        if (s == name) return true;
    return false;
}

std::string SampleNames() {
    std::string names;
    for (std::string_view s : kSamples)
        names += (names.empty() ? "" : ", ") + std::string(s);
    return names;
}

std::string StartSample(std::string_view name) {
    const std::string scene = engine::World::Current().SceneName();
    // The branches below rely on this test: gm is used there without another null check.
    if (scene != "game" || !GameManager::instance.Get() || !MonsterManager::instance.Get())
        return "the sample '" + std::string(name) + "' is a fight in the game scene, and the scene '" +
               scene + "' is not it (start with --scene game)";
    if (name == "upgrades" || name == "elements" || name == "relics" || name == "overall") {
        GameManager* gm = GameManager::instance.Get();
        // "upgrades" and "elements" open the same kind of panel and differ only in the level
        // passed on, 0 or 9.
        const ChoiceKind kind = name == "upgrades" || name == "elements" ? ChoiceKind::Upgrade
                                : name == "relics"                       ? ChoiceKind::Relic
                                                                         : ChoiceKind::BreathOverallUpgrade;
        if (kind == ChoiceKind::BreathOverallUpgrade)
            if (UpgradeManager* um = UpgradeManager::instance.Get()) um->Preset({{"water 1", 8}});
        // From level 9 on a level-up draws elements as often as breaths.
        gm->StartCoroutine(OpenChoiceIE(kind, kind == ChoiceKind::BreathOverallUpgrade ? "water 1" : "",
                                        name == "elements" ? 9 : 0));
        return {};
    }
    if (name == "burst") {
        // The road just after the demon king fell: demons all around and his death burst on the
        // swordsman, its rings sweeping out over them.
        CrowdOptions around;
        around.count = 160;
        // With the half height of 8, the box runs from 5 below the player to 11 above.
        around.centre = engine::Vector3(0, 3, 0);
        around.halfSize = engine::Vector2(2.5f, 8);
        around.clearRadius = 1;
        PlaceCrowd(around);
        const Player* player = Player::instance.Get();
        if (BossDeadBullet* burst = BossDeadBullet::NewBossDeadBullet(); burst && player)
            burst->gameObject()->SetPosition(player->gameObject()->Position());
        return {};
    }
    // Every other known name has returned by now.
    if (name != "crowd")
        return "there is no sample '" + std::string(name) + "' (known: " + SampleNames() + ")";
    CrowdOptions crowd;
    crowd.count = 45;
    crowd.centre = engine::Vector3(0, 2.5f, 0);
    crowd.halfSize = engine::Vector2(2.4f, 4.5f);
    crowd.clearRadius = 1.6f;
    crowd.life = 400; // enough to stand a few seconds of every breath, so the fight can be seen
    PlaceCrowd(crowd);
    // The marks last as the tree says, so the modifiers are computed before the scene first runs.
    if (TempDataManager* tm = TempDataManager::instance.Get()) {
        tm->InitRelicData();
        tm->ActiveDemonMarks();
    }
    return {};
}

} // namespace game
