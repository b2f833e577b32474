#pragma once
// Recording a run as it is played, and playing a recorded run back, frame by frame.
//
// Both sit between the platform's input and World::Tick, so the game cannot tell a replay from
// play. Recording, each ticked frame:
//   recorder.Pointer(kind, id, at);   // as the platform sends each pointer event to the interface
//   recorder.Frame(frameTime);        // just before World::Tick, with Input::State() filled
// Playing back, each frame:
//   if (!player.Step(world)) ...      // sets the input, sends the pointers, ticks; false at the end

#include "engine/replay/ReplayFile.h"

#include <cstddef>

namespace engine {

class World;

class ReplayRecorder {
public:
    explicit ReplayRecorder(const ReplayHeader& header) : writer_(header) {}
    void Pointer(ReplayPointer::Kind kind, int pointer, Vector2 position, Vector2 notches = {});
    // Closes the frame about to be ticked: its time, the current input state and the pointers sent
    // since the last frame.
    void Frame(float frameTime);
    // A frame played from a recording, kept as it was (a continued run records what it replays).
    void Add(const ReplayFrame& frame) { writer_.AddFrame(frame); }
    size_t FrameCount() const { return writer_.FrameCount(); }
    // The file so far; recording goes on.
    const std::string& Bytes() { return writer_.Bytes(); }
    std::string Finish() { return writer_.Finish(); }

private:
    ReplayWriter writer_;
    ReplayFrame pending_;
};

class ReplayPlayer {
public:
    explicit ReplayPlayer(std::vector<ReplayFrame> frames) : frames_(std::move(frames)) {}
    // Plays the next frame into the world; false once every frame has been played. The frame
    // played, for a recorder that keeps it.
    bool Step(World& world, const ReplayFrame** played = nullptr);
    bool Done() const { return next_ >= frames_.size(); }
    size_t Played() const { return next_; }
    size_t FrameCount() const { return frames_.size(); }

private:
    std::vector<ReplayFrame> frames_;
    size_t next_ = 0;
};

} // namespace engine
