#pragma once
// Counts every heap allocation of the program that includes it (include it in exactly one file of
// a benchmark program: it replaces the global operator new and delete). With sites on, it also
// keeps the call stacks of what it counts, so a figure that is not zero names where it comes from.
//
//   bench::Allocations::Reset();
//   ... the work to measure ...
//   uint64_t n = bench::Allocations::Count();
//   bench::Allocations::PrintTopSites(stdout, 5); // after SetRecordSites(true)
//
// In a Google Benchmark loop, a PerStep around the loop puts "allocs/step" (the mean) and
// "allocsMaxStep" (the worst single step) on the state's counters.

// Call stacks where the C library can take them (not in the browser build).
#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define BENCH_CALL_STACKS 1
#else
#define BENCH_CALL_STACKS 0
#endif

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string>
#include <vector>

namespace bench {

class Allocations {
public:
    static constexpr int kDepth = 14;
    using Stack = std::array<void*, kDepth>;

    static uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Reset() {
        count_.store(0, std::memory_order_relaxed);
        sites_.used = 0;
    }
    static void SetRecordSites(bool on) { recordSites_ = on; }

    static void Note() {
        count_.fetch_add(1, std::memory_order_relaxed);
        if (!BENCH_CALL_STACKS || !recordSites_ || inside_) return;
        inside_ = true; // backtrace may allocate on its first call
        if (sites_.used < Sites::kMax) {
            Stack s{};
#if BENCH_CALL_STACKS
            backtrace(s.data(), kDepth);
#endif
            sites_.stacks[sites_.used++] = s;
        }
        inside_ = false;
    }

    // The most frequent call stacks among those recorded, each as the frame that allocated and the
    // first frame of the game that led there.
    static void PrintTopSites(FILE* out, int top) {
        const bool was = recordSites_;
        recordSites_ = false;
        std::map<Stack, int> stacks;
        for (size_t i = 0; i < sites_.used; ++i)
            ++stacks[sites_.stacks[i]];
        // Stacks that differ only below the game's frame read as one site.
        std::map<std::string, int> sites;
        for (const auto& [stack, n] : stacks)
            sites[Describe(stack)] += n;
        std::vector<std::pair<int, std::string>> sorted;
        for (const auto& [site, n] : sites)
            sorted.push_back({n, site});
        std::sort(sorted.begin(), sorted.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i)
            std::fprintf(out, "  %6d x %s\n", sorted[i].first, sorted[i].second.c_str());
        recordSites_ = was;
    }

    // Per-step counts of a benchmark loop: Step() after each step, Report() once at the end.
    template <class State>
    class PerStep {
    public:
        explicit PerStep(State& state) : state_(state), start_(Count()), last_(start_) {}
        void Step() {
            const uint64_t now = Count();
            if (now - last_ > max_) max_ = now - last_;
            last_ = now;
            ++steps_;
        }
        // What happened off the clock since the last step is left out.
        void Skip() {
            const uint64_t now = Count();
            start_ += now - last_;
            last_ = now;
        }
        void Report() {
            state_.counters["allocs/step"] =
                steps_ ? static_cast<double>(last_ - start_) / static_cast<double>(steps_) : 0.0;
            state_.counters["allocsMaxStep"] = static_cast<double>(max_);
        }

    private:
        State& state_;
        uint64_t start_, last_, max_ = 0, steps_ = 0;
    };

private:
    struct Sites {
        static constexpr size_t kMax = BENCH_CALL_STACKS ? 1 << 16 : 1;
        Stack stacks[kMax];
        size_t used; // zero from static storage
    };

    static std::string Describe(const Stack& stack) {
#if !BENCH_CALL_STACKS
        (void)stack;
        return "(no call stacks here)";
#else
        char** names = backtrace_symbols(stack.data(), kDepth);
        std::string first, game;
        for (int f = 2; f < kDepth && names; ++f) {
            std::string name = Demangled(names[f]);
            if (name.empty() || name.starts_with("std::") || name.starts_with("operator new")) continue;
            name = name.substr(0, name.find('('));
            if (first.empty()) first = name;
            if (name.starts_with("game::")) {
                game = name;
                break;
            }
        }
        std::free(names);
        return !game.empty() && game != first ? first + " < ... < " + game : first;
#endif
    }

    // "binary(_ZN4game7Monster5Fixed...+0x1c) [0x...]" -> "game::Monster::Fixed..."
#if BENCH_CALL_STACKS
    static std::string Demangled(const char* symbol) {
        const char* open = std::strchr(symbol, '(');
        const char* plus = open ? std::strchr(open, '+') : nullptr;
        if (!open || !plus || plus == open + 1) return {};
        std::string mangled(open + 1, plus);
        int status = 0;
        char* text = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        std::string out = status == 0 && text ? text : mangled;
        std::free(text);
        return out;
    }
#endif

    static inline std::atomic<uint64_t> count_{0};
    static inline bool recordSites_ = false;
    static inline bool inside_ = false;
    static inline Sites sites_;
};

} // namespace bench

// The replacements pair malloc with free by design; GCC cannot see that through inlining.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    bench::Allocations::Note();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    bench::Allocations::Note();
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return operator new(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
