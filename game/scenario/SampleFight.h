#pragma once
// Fights set up on the loaded "game" scene for looking at breaths and timing them: a crowd of
// demons around the swordsman, and the demon marks. Shared by the benchmark of breaths and the
// `--sample` flag, so a screenshot shows the same fight that is timed.

#include "engine/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

class Monster;

struct CrowdOptions {
    int count = 45;
    engine::Vector3 centre;            // relative to the swordsman
    engine::Vector2 halfSize{2.5f, 4}; // the crowd fills this box around the centre
    float clearRadius = 1.2f;          // no demon closer to the swordsman than this
    int life = 0;                      // above 0: every demon's life (e.g. one that never dies)
    const char* monster = "m1 lesser demon";
};

// Demons of the template "Prefab/Monster/<monster>" on the spawner's live list; empty without a
// spawner, a swordsman or the template.
std::vector<Monster*> PlaceCrowd(const CrowdOptions& options);

// The named samples: "crowd" (45 sturdy demons closing in, and the demon marks), "burst" (the
// demon king's death burst on the swordsman in a crowd of 160), and "upgrades", "relics" and
// "overall" (the level-up, relic and overall-upgrade offers, two real seconds in).
bool IsSampleName(std::string_view name);
std::string SampleNames();
// Sets the sample up in the battle scene now loaded; anywhere else (the title) it does nothing and
// says why, for the command line to print.
std::string StartSample(std::string_view name);

} // namespace game
