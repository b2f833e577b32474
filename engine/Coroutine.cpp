#include "engine/Coroutine.h"

#include "engine/Log.h"

#include <exception>

namespace engine {

std::coroutine_handle<> Co::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        p.root->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    p.done = true;
    p.wait = WaitKind::None;
    return std::noop_coroutine();
}

void Co::promise_type::unhandled_exception() {
    // No exception may cross a fixed step: report it and let the sequence end here.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError(std::string("timed sequence stopped by an exception: ") + e.what());
    } catch (...) {
        LogError("timed sequence stopped by an unknown exception");
    }
}

std::coroutine_handle<> Co::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    c.root = parent.promise().root;
    c.continuation = parent;
    c.root->leaf = child;
    return child;
}

namespace {
void Suspend(Co::Handle h, WaitKind kind, double wakeAt) {
    Co::promise_type* root = h.promise().root;
    root->leaf = h;
    root->wait = kind;
    root->wakeAt = wakeAt;
    root->suspendedFrame = FrameClock();
}
} // namespace

void WaitSeconds::await_suspend(Co::Handle h) const noexcept {
    Suspend(h, WaitKind::Scaled, ScaledClock() + seconds);
}
void WaitRealSeconds::await_suspend(Co::Handle h) const noexcept {
    Suspend(h, WaitKind::Real, RealClock() + seconds);
}
void NextFrame::await_suspend(Co::Handle h) const noexcept {
    Suspend(h, WaitKind::NextFrame, 0);
}

} // namespace engine
