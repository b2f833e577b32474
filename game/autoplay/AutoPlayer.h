#pragma once
// The automatic player: steers the swordsman as a sensible player would — away from the crowd and
// out of strike circles that are winding up, towards pickups that are safe to take, and back to the
// middle of the road; once the demon king is on the road, in to him, through his crowd, until his
// breaths reach him — by writing the movement axes a stick would. It plays through the same input
// state a player's keys and stick fill, so a recording of an autoplayed run replays like any other.
//
//   AutoPlayer autoplay;
//   autoplay.Fill(engine::Input::State());   // each frame, before World::Tick
//
// The rule itself is Steer(view), a function of what the player sees, for tests and tuning.

#include "engine/Input.h"
#include "engine/Math.h"

#include <vector>

namespace game {

struct AutoPlayView {
    struct Threat {
        engine::Vector3 at;
        float radius = 0;    // how close is too close
        bool strike = false; // a strike circle winding up, not a monster body
    };
    engine::Vector3 player;
    float roadWidthRadius = 2.5f;
    float cameraY = 0;
    std::vector<Threat> threats;
    std::vector<engine::Vector3> pickups;
    bool bossOnRoad = false; // the demon king is alive on the road, at `boss`
    engine::Vector3 boss;
};

class AutoPlayer {
public:
    // The stick direction for this view: length 0 (stand) to 1.
    static engine::Vector2 Steer(const AutoPlayView& view);
    // Reads the run from the current scene's managers and writes the axes; leaves them alone when
    // there is no run to play (the title, a dead player).
    void Fill(engine::InputState& state);

private:
    AutoPlayView view_; // kept so a steady frame reuses its lists
};

} // namespace game
