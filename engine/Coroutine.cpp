#include "engine/Coroutine.h"

#include "engine/Log.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>

namespace engine {

namespace {
// Frames of timed sequences, recycled: a frame goes back to the free list of its size class when
// its sequence ends, and the next sequence of that size class takes it, so a list only ever holds
// as many frames as were alive at once. The world and its sequences run on one thread. Under the
// address sanitizer every frame comes from the heap, so that a use of an ended frame is caught.
constexpr size_t kFrameGrain = 64;
constexpr size_t kFrameClasses = 32; // frames up to 2 KiB; larger ones come from the heap each time
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycleFrames = false;
#else
constexpr bool kRecycleFrames = true;
#endif
struct FreeFrame {
    FreeFrame* next;
};
FreeFrame* freeFrames[kFrameClasses] = {};
// Frames made so far in each class. An empty list takes as many new frames again in one block, so
// a burst of thousands of sequences (a hit flash on every monster struck at once) costs a dozen
// allocations instead of one per sequence; the blocks stay for the process, as the lists do.
size_t framesMade[kFrameClasses] = {};
constexpr size_t kMaxBlockFrames = 4096;

// 1-based; 0 for a frame that is not recycled.
size_t FrameClass(size_t size) {
    const size_t c = (size + kFrameGrain - 1) / kFrameGrain;
    return kRecycleFrames && c <= kFrameClasses ? c : 0;
}
} // namespace

void* Co::promise_type::operator new(size_t size) {
    const size_t c = FrameClass(size);
    if (c == 0) return ::operator new(size);
    FreeFrame*& head = freeFrames[c - 1];
    if (!head) {
        const size_t frameSize = c * kFrameGrain;
        const size_t n = std::clamp<size_t>(framesMade[c - 1], 1, kMaxBlockFrames);
        auto* block = static_cast<unsigned char*>(::operator new(n* frameSize));
        framesMade[c - 1] += n;
        // The first frame is this one; the others wait in the list.
        for (size_t i = n - 1; i >= 1; --i) {
            auto* frame = reinterpret_cast<FreeFrame*>(block + i * frameSize);
            frame->next = head;
            head = frame;
        }
        return block;
    }
    FreeFrame* frame = head;
    head = frame->next;
    return frame;
}

void Co::promise_type::operator delete(void* p, size_t size) noexcept {
    const size_t c = FrameClass(size);
    if (c == 0) {
        ::operator delete(p);
        return;
    }
    auto* frame = static_cast<FreeFrame*>(p);
    frame->next = freeFrames[c - 1];
    freeFrames[c - 1] = frame;
}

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
