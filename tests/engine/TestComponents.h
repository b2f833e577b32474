/*
 * Gives the engine tests a component that reports its own life. Probe writes its hooks to the
 * journal under its label, counts its updates, and offers fields of several kinds for tests that
 * copy, save or link objects. The journal is shared by the whole process, so a test that compares
 * it must clear it first.
 */
#pragma once
// Small components that record what happens to them, shared by the engine tests.

#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/World.h"

#include <string>
#include <vector>

namespace enginetest {

// Every hook appends "<name>.<Hook>" to one shared journal, so tests can assert on order.
std::vector<std::string>& Journal();

class Probe : public engine::ComponentT<Probe> {
public:
    GAME_COMPONENT(Probe)

    std::string label = "probe";
    int value = 0;
    float speed = 1;
    engine::Ref<engine::GameObject> target;
    engine::Ref<Probe> buddy;
    std::vector<engine::Ref<engine::GameObject>> list;
    int fixedSteps = 0;
    int frames = 0;
    // Stays -1 until Start runs, then holds what value was at that moment.
    int valueAtStart = -1;

    void VisitFields(engine::FieldVisitor& v) override {
        v.Field("label", label);
        v.Field("value", value);
        v.Field("speed", speed);
        v.Field("target", target);
        v.Field("buddy", buddy);
        v.Field("list", list);
    }
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override {
        valueAtStart = value;
        Journal().push_back(label + ".Start");
    }
    void FixedUpdate() override {
        // Journals the first step alone and counts the rest, so long runs do not flood the
        // journal.
        if (fixedSteps++ == 0) Journal().push_back(label + ".FirstFixedUpdate");
    }
    void Update() override { ++frames; }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }

    void Ping() { Journal().push_back(label + ".Ping"); }
    GAME_OPERATIONS(GAME_OP(Probe, Ping))
};

} // namespace enginetest
