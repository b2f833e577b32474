#pragma once
// Tweens: a value moved from where it is towards a goal over a duration, on scaled or real time.
// Every tween belongs to a target object and dies with it; a dead target's tween never calls back.

#include "engine/InlineFunction.h"
#include "engine/Math.h"
#include "engine/Object.h"

#include <cstdint>
#include <vector>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutSine,
    OutBounce
};

float EvaluateEase(Ease ease, float t);

class TweenRunner;

// Fluent settings of a tween just made: DOScale(...).SetEase(Ease::OutBack).SetUpdate(true).
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenRunner* runner, uint64_t id) : runner_(runner), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // True: real (unscaled) time, so the tween runs on through a pause.
    TweenHandle& SetUpdate(bool realTime);
    // Loops the tween `loops` times in all (-1 for ever); yoyo plays every other loop backwards.
    TweenHandle& SetLoops(int loops, bool yoyo = false);
    TweenHandle& OnComplete(InlineFunction<void()> done);
    void Kill();
    bool IsActive() const;
    uint64_t Id() const { return id_; }

private:
    TweenRunner* runner_ = nullptr;
    uint64_t id_ = 0;
};

class TweenRunner {
public:
    struct Tween {
        uint64_t id = 0;
        ObjectId target;
        float duration = 0;
        float delay = 0;
        float elapsed = 0;
        Ease ease = Ease::OutQuad;
        bool realTime = false;
        int loops = 1;
        bool yoyo = false;
        int loopsDone = 0;
        bool started = false;
        bool killed = false;
        // Kept inside the tween, so that a tween with small callbacks allocates nothing.
        InlineFunction<void()> onStart;    // captures the start value once the delay is over
        InlineFunction<void(float)> apply; // receives the eased progress, 0 to 1
        InlineFunction<void()> onComplete;
    };

    // onStart may be empty. apply is called with the eased progress every tick, right after
    // onStart the first time (so it may as well capture the start value itself, at its first call).
    TweenHandle Add(ObjectId target, float duration, InlineFunction<void()> onStart,
                    InlineFunction<void(float)> apply);
    void Advance(float scaledDelta, float realDelta);
    // Kills every tween of the target; with complete, each jumps to its end first.
    void KillTarget(ObjectId target, bool complete = false);
    void KillAll() {
        tweens_.clear();
        adding_.clear();
    }
    // Room for `more` tweens beside those there now, taken ahead of a burst of them (every monster
    // of a crowd struck at once shakes and is pushed), so the burst does not move the list.
    void Reserve(size_t more) { tweens_.reserve(tweens_.size() + more); }
    // Tweens still running (neither ended nor killed).
    size_t Count() const;
    // True while a live tween runs on real time (it moves even while the game is paused).
    bool AnyOnRealTime() const;
    Tween* Find(uint64_t id);

private:
    void EndCalls();

    std::vector<Tween> tweens_;
    // Tweens made while a callback runs wait here, so that tweens_ never moves under the callback
    // it holds; they join at the end of the pass (a tween made in a tick waited for the next anyway).
    std::vector<Tween> adding_;

    int calling_ = 0;
    uint64_t nextId_ = 1;
};

} // namespace engine
