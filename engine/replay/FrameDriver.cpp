#include "engine/replay/FrameDriver.h"

#include "engine/World.h"

namespace engine {

void FrameDriver::Replay(std::vector<ReplayFrame> frames, AtEnd atEnd) {
    player_.emplace(std::move(frames));
    atEnd_ = atEnd;
}

void FrameDriver::Pointer(ReplayPointer::Kind kind, int pointer, Vector2 position, Vector2 notches) {
    if (recorder_ && !player_) recorder_->Pointer(kind, pointer, position, notches);
}

bool FrameDriver::StepReplay() {
    if (!player_) return false;
    if (beforeFrame) beforeFrame();
    return PlayNext();
}

bool FrameDriver::PlayNext() {
    if (!player_) return false;
    const ReplayFrame* played = nullptr;
    if (!player_->Step(*world_, &played)) {
        // A recording with no frames left: a watched one ends, a continued run goes on live.
        const bool handOver = atEnd_ == AtEnd::PlayOn;
        player_.reset();
        if (handOver && onHandOver) onHandOver();
        return handOver;
    }
    if (recorder_) recorder_->Add(*played);
    if (afterFrame) afterFrame(played->frameTime);
    if (player_->Done() && atEnd_ == AtEnd::PlayOn) {
        player_.reset();
        if (onHandOver) onHandOver();
    }
    return true;
}

void FrameDriver::LiveFrame(float frameTime, bool personActed) {
    if (beforeFrame) beforeFrame();
    if (player_) {
        // A kept run was started for this frame: it plays first.
        PlayNext();
        return;
    }
    if (autoInput_) autoInput_(Input::State(), personActed, frameTime);
    if (recorder_) recorder_->Frame(frameTime);
    world_->Tick(frameTime);
    if (afterFrame) afterFrame(frameTime);
}

} // namespace engine
