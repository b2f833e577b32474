#pragma once
// One frame of the game, the same in the window and headless. A frame is either played from a
// recording or live: what the platform read (Input::State() and the pointer events it sent to the
// interface), then what plays instead of a person (the automatic player, the demo), recorded when
// a recording runs, then the world ticks. A recording that continues a run hands the controls to
// live play once its last frame has played: the same world goes on, and the recording that runs
// has kept every replayed frame, so the run stays one run.
//
//   FrameDriver driver(world);
//   driver.Record(&recorder);                         // or nullptr; may change between frames
//   driver.Replay(std::move(frames), FrameDriver::AtEnd::PlayOn);
//   each frame: if (driver.Replaying()) driver.StepReplay(); else driver.LiveFrame(dt, acted);

#include "engine/Input.h"
#include "engine/replay/ReplaySession.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class World;

class FrameDriver {
public:
    enum class AtEnd { Stop, PlayOn };
    // Something that plays instead of a person writes into the input state each live frame, after
    // the devices were read and before the recording and the tick see it. It is told whether a
    // person pressed anything this frame, and the frame's real length.
    using AutoInputFill = std::function<void(InputState&, bool personActed, float frameTime)>;

    explicit FrameDriver(World& world) : world_(&world) {}
    World& GetWorld() const { return *world_; }
    // A run continued from a kept recording plays in a new world.
    void SetWorld(World& world) { world_ = &world; }

    void AutoInput(AutoInputFill fill) { autoInput_ = std::move(fill); }
    void Record(ReplayRecorder* recorder) { recorder_ = recorder; }
    ReplayRecorder* Recorder() const { return recorder_; }
    // Plays these frames before anything live; at their end the replay stops or hands over.
    void Replay(std::vector<ReplayFrame> frames, AtEnd atEnd);
    // Stops a replay where it stands (a watched recording left before its end).
    void StopReplay() { player_.reset(); }
    bool Replaying() const { return player_.has_value(); }
    // A replay that hands over to live play (a continued run), rather than a recording watched.
    bool Continuing() const { return player_ && atEnd_ == AtEnd::PlayOn; }
    size_t ReplayPlayed() const { return player_ ? player_->Played() : 0; }
    size_t ReplayLength() const { return player_ ? player_->FrameCount() : 0; }

    // Each pointer event the platform sends to the interface in a live frame, for the recording.
    void Pointer(ReplayPointer::Kind kind, int pointer, Vector2 position, Vector2 notches = {});

    // Plays the next recorded frame. False once a replay that stops has played its last frame;
    // a continued run's last frame hands over, and Replaying() is false from then on.
    bool StepReplay();
    void LiveFrame(float frameTime, bool personActed);

    // Around every frame, played or live: before it (a kept run may start in a new world there)
    // and after it, with its real length.
    std::function<void()> beforeFrame;
    std::function<void(float frameTime)> afterFrame;
    // The moment a continued run's controls pass to live play.
    std::function<void()> onHandOver;

private:
    bool PlayNext();

    World* world_;
    ReplayRecorder* recorder_ = nullptr;
    std::optional<ReplayPlayer> player_;
    AtEnd atEnd_ = AtEnd::Stop;
    AutoInputFill autoInput_;
};

} // namespace engine
