#pragma once
// Timed sequences as C++20 coroutines. A sequence is started by a component, runs its first part
// at once, and then waits with co_await:
//   co_await WaitSeconds(s);      scaled seconds: holds while the time scale is 0
//   co_await WaitRealSeconds(s);  real seconds: runs on through a pause
//   co_await NextFrame();         the next frame
//   co_await OtherSequenceIE();   runs another sequence to its end, then goes on
// A sequence ends when it returns, or when its owner is destroyed or its object deactivated.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

struct CoroutineId {
    uint64_t value = 0;
    constexpr bool operator==(const CoroutineId&) const = default;
};

enum class WaitKind { None, Scaled, Real, NextFrame };

class Co {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type* root = this;            // the outermost sequence, which the scheduler drives
        Handle leaf;                          // root only: the innermost sequence now waiting
        std::coroutine_handle<> continuation; // the sequence that awaits this one, if nested
        WaitKind wait = WaitKind::None;       // root only: what the leaf waits for
        double wakeAt = 0;                    // root only: clock value at which the wait ends
        uint64_t suspendedFrame = 0;          // root only: the frame in which the wait began
        bool done = false;                    // root only: the whole sequence has finished

        // Frames come from recycled free lists by size, so a steady game starts sequences without
        // heap allocation.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Co get_return_object() { return Co(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Co() = default;
    explicit Co(Handle h) : handle_(h) {}
    Co(Co&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Co& operator=(Co&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co() { Reset(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence from another one runs it nested, inheriting the outer one's owner.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() && { return NestedAwaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The clocks that waits are measured on (provided by the world).
double ScaledClock();
double RealClock();
uint64_t FrameClock();

struct WaitSeconds {
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
