// Costs of the engine's core loop: fixed steps over many objects, cloning templates, and resuming
// waiting timed sequences.

#include "CountingAllocator.h"

#include "engine/GameObject.h"
#include "engine/HeadlessRunner.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

// Stands for a component that does real work: a step reads the object's local position and writes
// it back, moved by velocity times the step's length.
class Mover : public ComponentT<Mover> {
public:
    GAME_COMPONENT(Mover)
    Vector3 velocity{0.1f, 0.2f, 0};
    void FixedUpdate() override {
        GameObject* go = gameObject();
        go->SetLocalPosition(go->LocalPosition() + velocity * Time::DeltaTime());
    }
};

// Does next to nothing per step, so what it adds to the timing is mostly the cost of being called.
class Counter : public ComponentT<Counter> {
public:
    GAME_COMPONENT(Counter)
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

class Waiter : public ComponentT<Waiter> {
public:
    GAME_COMPONENT(Waiter)
    int wakes = 0;
    // Never finishes: a resume adds one to wakes and waits again, so a started sequence is still
    // there for the next frame. It reaches wakes through this, so the component must outlive it.
    Co LoopIE() {
        for (;;) {
            co_await NextFrame();
            ++wakes;
        }
    }
};

void BM_FixedStep10kObjects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        GameObject* go = world.CreateGameObject("o");
        go->AddComponent<Mover>();
        go->AddComponent<Counter>();
    }
    // A frame of exactly one fixed step.
    world.Tick(TimeState::kFixedDeltaTime);
    // Made after the set-up and the first tick, so the loop's steps are counted from a world that
    // has already run once.
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        world.Tick(TimeState::kFixedDeltaTime);
        allocations.Step();
    }
    allocations.Report();
    state.SetLabel("one frame = one fixed step, 20,000 components");
}
BENCHMARK(BM_FixedStep10kObjects)->Unit(benchmark::kMicrosecond);

// The template is a root with a Mover and four children with a Counter each, so one iteration
// clones and destroys five objects and five components.
void BM_CloneAndDestroyFiveObjectTemplate(benchmark::State& state) {
    World world;
    GameObject* root = detail::WorldInternal::CreateTemplateObject(world, "enemy", nullptr);
    root->AddComponentInternal(std::make_unique<Mover>());
    for (int i = 0; i < 4; ++i) {
        GameObject* child = detail::WorldInternal::CreateTemplateObject(world, "part", root);
        child->AddComponentInternal(std::make_unique<Counter>());
    }
    // Runs on across iterations: the 64th, 128th and so on also pay for a tick, inside the timed
    // loop. Up to 64 destroyed copies, 320 objects, gather before one.
    int n = 0;
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        GameObject* copy = world.Instantiate(root);
        world.Destroy(copy);
        // Free at the end of a frame, as the loop would, every so often.
        if (++n % 64 == 0) world.Tick(0);
        allocations.Step();
    }
    allocations.Report();
}
BENCHMARK(BM_CloneAndDestroyFiveObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_Resume10kSequences(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) {
        Waiter* w = world.CreateGameObject("w")->AddComponent<Waiter>();
        // Started once, before the clock; since the loops never end, each timed frame finds the
        // same 10,000 waiting.
        w->StartCoroutine(w->LoopIE());
    }
    // Frames of zero length: no fixed steps, only the sequences resuming.
    bench::Allocations::PerStep allocations(state);
    for (auto _ : state) {
        world.Tick(0);
        allocations.Step();
    }
    allocations.Report();
    state.SetLabel("10,000 sequences resumed per frame");
}
BENCHMARK(BM_Resume10kSequences)->Unit(benchmark::kMicrosecond);

} // namespace

// Stays outside the unnamed namespace because it defines the program's main.
BENCHMARK_MAIN();
