#pragma once
// The attract mode: a title screen left alone for 30 seconds starts a run that the automatic
// player plays, with a caption saying how to get back; any key, button, click or touch (or the
// demo run's end) returns to the title. The demo plays on a scratch copy of the save, so nothing
// it does — the round it counts, the feathers it banks — reaches the player's progress.
//
//   AttractMode attract;
//   attract.Frame(engine::Input::State(), personActed, realSeconds); // each frame, before the tick

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LaunchOptions.h"
#include "engine/PrefStore.h"
#include "game/autoplay/AutoPlayer.h"

#include <filesystem>
#include <memory>

namespace game {

class AttractMode {
public:
    static constexpr double kIdleSeconds = 30;
    static constexpr double kEndedSeconds = 4; // an ended demo run stays this long

    ~AttractMode();
    // personActed: a key, a controller button, a mouse button or a touch went down this frame.
    void Frame(engine::InputState& state, bool personActed, float realSeconds);
    bool Playing() const { return playing_; }

private:
    void Enter();
    void Leave();

    double idle_ = 0;
    double ended_ = 0;
    bool playing_ = false;
    AutoPlayer autoplay_;
    engine::PrefStore* playerStore_ = nullptr;
    engine::AutoChoose playerChoose_ = engine::AutoChoose::Off;
    std::unique_ptr<engine::PrefStore> scratch_;
    std::filesystem::path scratchFolder_;
    engine::Ref<engine::GameObject> caption_;
};

} // namespace game
