/*
 * Gathers the pointer events sent between ticks into one frame for the writer, and plays frames
 * back as pointers, then input state, then tick.
 */
#include "engine/replay/ReplaySession.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void ReplayRecorder::Pointer(ReplayPointer::Kind kind, int pointer, Vector2 position, Vector2 notches) {
    pending_.pointers.push_back({kind, pointer, position, notches});
}

void ReplayRecorder::Frame(float frameTime) {
    pending_.frameTime = frameTime;
    pending_.input = Input::State();
    writer_.AddFrame(pending_);
    // Time and input are overwritten on the next call, but pointers left here would be recorded
    // twice.
    pending_.pointers.clear();
}

bool ReplayPlayer::Step(World& world, const ReplayFrame** played) {
    if (Done()) return false;
    const ReplayFrame& f = frames_[next_++];
    // Points into the player's own list, so it must not outlive the player.
    if (played) *played = &f;
    // Pointers go first, as the platform sends them while it reads the frame's events.
    for (const ReplayPointer& p : f.pointers) {
        switch (p.kind) {
        case ReplayPointer::Down:
            ui::EventSystem::PointerDown(p.pointer, p.position);
            break;
        case ReplayPointer::Move:
            ui::EventSystem::PointerMove(p.pointer, p.position);
            break;
        case ReplayPointer::Up:
            ui::EventSystem::PointerUp(p.pointer, p.position);
            break;
        case ReplayPointer::Scroll:
            ui::EventSystem::Scroll(p.pointer, p.position, p.notches);
            break;
        }
    }
    // Set after the pointers, so the tick sees the recorded input even if a handler changed it.
    Input::State() = f.input;
    world.Tick(f.frameTime);
    return true;
}

} // namespace engine
