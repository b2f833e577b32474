/*
 * Keeps a list of timed values and steps them once per Advance: wait out the delay, run onStart,
 * ease the progress, hand it to apply, then loop or finish. A tween ends by being marked killed
 * and is erased later, so ending one never shifts its neighbours. Handles hold the runner and an
 * id and look the tween up on each call, so they do nothing once it has ended. The calling_ depth
 * decides whether Add uses the main list or the waiting one.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine {

float EvaluateEase(Ease ease, float t) {
    // Clamps only the input: the Back curves still return values outside 0 to 1.
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
    case Ease::InBack: {
        const float s = 1.70158f;
        return t * t * ((s + 1) * t - s);
    }
    // Overshoots, then settles: at t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about
    // 1.088.
    case Ease::OutBack: {
        const float s = 1.70158f;
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutSine:
        return -(std::cos(3.14159265f * t) - 1) / 2;
    // Four parabolas, each shifted so that its low point sits inside its own stretch of t, at 0,
    // 0.75, 0.9375 and 0.984375. Since n is d squared, neighbouring pieces meet at exactly 1 and
    // the last one ends there.
    case Ease::OutBounce: {
        const float n = 7.5625f, d = 2.75f;
        if (t < 1 / d) return n * t * t;
        if (t < 2 / d) {
            t -= 1.5f / d;
            return n * t * t + 0.75f;
        }
        if (t < 2.5f / d) {
            t -= 2.25f / d;
            return n * t * t + 0.9375f;
        }
        t -= 2.625f / d;
        return n * t * t + 0.984375f;
    }
    }
    return t;
}

// A negative duration becomes 0; such a tween completes a loop on each step once its delay is
// over.
TweenHandle TweenRunner::Add(ObjectId target, float duration, InlineFunction<void()> onStart,
                             InlineFunction<void(float)> apply) {
    Tween t;
    t.id = nextId_++;
    t.target = target;
    t.duration = std::max(0.0f, duration);
    t.onStart = std::move(onStart);
    t.apply = std::move(apply);
    std::vector<Tween>& list = calling_ ? adding_ : tweens_;
    list.push_back(std::move(t));
    return TweenHandle(this, list.back().id);
}

// The pointer holds only until the lists change. A killed tween counts as not found, which turns
// late handle calls into no-ops.
TweenRunner::Tween* TweenRunner::Find(uint64_t id) {
    // Settings are made right after creation, so search from the newest.
    for (std::vector<Tween>* list : {&adding_, &tweens_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->id == id) return it->killed ? nullptr : &*it;
    return nullptr;
}

size_t TweenRunner::Count() const {
    size_t n = 0;
    for (const std::vector<Tween>* list : {&tweens_, &adding_})
        for (const Tween& t : *list)
            n += !t.killed;
    return n;
}

// A dead target's tween stays listed until Advance next meets it, so the target is tested here
// too; a null target means bound to nothing.
bool TweenRunner::AnyOnRealTime() const {
    for (const std::vector<Tween>* list : {&tweens_, &adding_})
        for (const Tween& t : *list)
            if (t.realTime && !t.killed && (t.target.IsNull() || ResolveObject(t.target))) return true;
    return false;
}

// Passes nest when a callback inside Advance calls KillTarget: the depth falls from 2 to 1 and the
// waiting tweens stay put until the outermost pass ends.
void TweenRunner::EndCalls() {
    if (--calling_ > 0) return;
    for (Tween& t : adding_)
        tweens_.push_back(std::move(t));
    adding_.clear();
}

void TweenRunner::Advance(float scaledDelta, float realDelta) {
    ++calling_;
    const size_t count = tweens_.size();
    size_t ended = 0;
    for (size_t i = 0; i < count; ++i) {
        Tween* t = &tweens_[i];
        if (t->killed) {
            ++ended;
            continue;
        }
        if (!t->target.IsNull() && !ResolveObject(t->target)) {
            t->killed = true;
            ++ended;
            continue;
        }
        float dt = t->realTime ? realDelta : scaledDelta;
        // Time beyond the delay is not lost: a delay of 0.05 and a step of 0.08 leave -0.03, so
        // the tween starts 0.03 in.
        if (t->delay > 0) {
            t->delay -= dt;
            if (t->delay > 0) continue;
            dt = -t->delay;
            t->delay = 0;
        }
        if (!t->started) {
            t->started = true;
            if (t->onStart) t->onStart();
        }
        t->elapsed += dt;
        bool loopEnded = t->duration <= 0 || t->elapsed >= t->duration;
        float progress = t->duration <= 0 ? 1 : std::min(1.0f, t->elapsed / t->duration);
        // Loops count from 0, so the second, fourth and so on run from 1 back to 0.
        bool backwards = t->yoyo && (t->loopsDone % 2 == 1);
        float eased = EvaluateEase(t->ease, backwards ? 1 - progress : progress);
        if (t->apply) t->apply(eased);
        // A callback may have killed its own tween; it then neither loops nor completes.
        if (!loopEnded || t->killed) continue;
        ++t->loopsDone;
        if (t->loops < 0 || t->loopsDone < t->loops) {
            // Carries the overshoot into the next loop: 0.55 of a 0.5 duration leaves 0.05.
            t->elapsed = t->duration > 0 ? std::fmod(t->elapsed, t->duration) : 0;
            continue;
        }
        t->killed = true;
        ++ended;
        if (t->onComplete) {
            // Moved out first, so the callable runs from the stack and not from the list entry;
            // the tween already reads as inactive.
            auto done = std::move(t->onComplete);
            done();
        }
    }
    // Ended tweens stay in the list, skipped, until a quarter of it has ended: a big fight ends
    // thousands a frame (a knock-back each), and closing the list up moves every tween behind them.
    if (ended * 4 > count) std::erase_if(tweens_, [](const Tween& t) { return t.killed; });
    EndCalls();
}

// Marks each tween killed before its callbacks run, so a nested call for the same target skips it.
// Completing runs a pending onStart before the final apply, but not onComplete.
void TweenRunner::KillTarget(ObjectId target, bool complete) {
    ++calling_;
    for (std::vector<Tween>* list : {&tweens_, &adding_})
        for (size_t i = 0; i < list->size(); ++i) {
            Tween& t = (*list)[i];
            if (t.killed || t.target != target) continue;
            t.killed = true;
            if (complete && t.apply) {
                if (!t.started && t.onStart) t.onStart();
                t.apply(EvaluateEase(t.ease, 1));
            }
        }
    EndCalls();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetUpdate(bool realTime) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->realTime = realTime;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) {
        t->loops = loops;
        t->yoyo = yoyo;
    }
    return *this;
}
TweenHandle& TweenHandle::OnComplete(InlineFunction<void()> done) {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->onComplete = std::move(done);
    return *this;
}
void TweenHandle::Kill() {
    if (auto* t = runner_ ? runner_->Find(id_) : nullptr) t->killed = true;
}
bool TweenHandle::IsActive() const {
    return runner_ && runner_->Find(id_) != nullptr;
}

} // namespace engine
