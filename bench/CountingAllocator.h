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
// "allocsMaxStep" (the worst single step) on the state's counters. Steps marked as event steps (a
// choice panel opening, say) are counted apart, as "eventSteps", "allocs/eventStep" and
// "allocsMaxEventStep", so that the steady figure is not hidden by them nor they by it.
//
// With BENCH_SITES=N in the environment, a PerStep also records the call stacks of what the steady
// steps allocate and prints the N most frequent to stderr when it reports; BENCH_EVENT_SITES=N does
// the same for the event steps.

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
    static constexpr int kDepth = 24;
    using Stack = std::array<void*, kDepth>;

    static uint64_t Count() { return count_.load(std::memory_order_relaxed); }
    static void Reset() {
        count_.store(0, std::memory_order_relaxed);
        sites_.used = 0;
    }
    static void SetRecordSites(bool on) { recordSites_ = on; }
    // How many call stacks are recorded; DropSitesAfter(n) forgets those recorded after the first n.
    static size_t SitesRecorded() { return sites_.used; }
    static void DropSitesAfter(size_t n) { sites_.used = std::min(sites_.used, n); }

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

    // Whether a world's step was an event step: it built clones anew (a pool grew) or held more
    // objects than ever before, so pools and lists grew to a new high. Ask Before() ahead of each
    // step and Grew() after it.
    template <class World>
    class Growth {
    public:
        explicit Growth(const World& world) : world_(world), most_(world.LiveObjectCount()) {}
        void Before() { fresh_ = world_.FreshClones(); }
        bool Grew() {
            const bool grew = world_.FreshClones() != fresh_ || world_.LiveObjectCount() > most_;
            most_ = std::max(most_, world_.LiveObjectCount());
            return grew;
        }

    private:
        const World& world_;
        size_t most_;
        uint64_t fresh_ = 0;
    };

    // Per-step counts of a benchmark loop: Step() after each step, Report() once at the end.
    template <class State>
    class PerStep {
    public:
        explicit PerStep(State& state) : state_(state), last_(Count()) {
            const char* steady = std::getenv("BENCH_SITES");
            const char* events = std::getenv("BENCH_EVENT_SITES");
            printSites_ = steady ? std::atoi(steady) : 0;
            if (events && std::atoi(events) > 0) {
                printSites_ = std::atoi(events);
                eventSites_ = true;
            }
            if (printSites_ > 0) {
                DropSitesAfter(0);
                SetRecordSites(true);
            }
        }
        void Step(bool event = false) {
            const uint64_t now = Count();
            Tally& t = event ? events_ : steady_;
            t.allocations += now - last_;
            t.max = std::max(t.max, now - last_);
            ++t.steps;
            last_ = now;
            // Only the kind of step asked for keeps its call stacks.
            if (event != eventSites_) DropSitesAfter(sitesKept_);
            sitesKept_ = SitesRecorded();
        }
        // What happened off the clock since the last step is left out.
        void Skip() {
            last_ = Count();
            DropSitesAfter(sitesKept_);
        }
        void Report() {
            state_.counters["allocs/step"] = steady_.Mean();
            state_.counters["allocsMaxStep"] = static_cast<double>(steady_.max);
            if (events_.steps) {
                state_.counters["eventSteps"] = static_cast<double>(events_.steps);
                state_.counters["allocs/eventStep"] = events_.Mean();
                state_.counters["allocsMaxEventStep"] = static_cast<double>(events_.max);
            }
            if (printSites_ > 0) {
                SetRecordSites(false);
                std::fprintf(stderr, "top allocation sites of the %s steps:\n",
                             eventSites_ ? "event" : "steady");
                PrintTopSites(stderr, printSites_);
            }
        }

    private:
        struct Tally {
            uint64_t allocations = 0, max = 0, steps = 0;
            double Mean() const {
                return steps ? static_cast<double>(allocations) / static_cast<double>(steps) : 0.0;
            }
        };
        State& state_;
        uint64_t last_;
        Tally steady_, events_;
        int printSites_ = 0;
        bool eventSites_ = false;
        size_t sitesKept_ = 0;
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
        // The first few frames of our own code, and the first frame of the game if it is further.
        constexpr int kShown = 3;
        std::string text, game;
        int shown = 0;
        for (int f = 0; f < kDepth && names; ++f) {
            std::string name = Demangled(names[f]);
            if (name.empty() || name.starts_with("std::") || name.starts_with("__gnu_cxx::") ||
                name.starts_with("operator new") || name.starts_with("bench::"))
                continue;
            name = name.substr(0, name.find('('));
            if (shown < kShown) {
                text += (shown++ ? " < " : "") + name;
                if (name.starts_with("game::")) break;
            } else if (name.starts_with("game::")) {
                game = name;
                break;
            }
        }
        std::free(names);
        return game.empty() ? text : text + " < ... < " + game;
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
