/*
 * Checks when coroutines and tweens move on, on which clock, and what ends them. The coroutines of
 * Sequencer append a word to its log at each step, and the tests run frames or seconds through a
 * HeadlessRunner and compare the log or object state. Setting timeScale to 0 separates game time
 * from real time. Destroying or deactivating the owner is used to show that pending work is
 * dropped.
 */
#include "TestComponents.h"

#include "engine/HeadlessRunner.h"
#include "engine/Tweens.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The coroutines live on a component because StartCoroutine ties each one to the component it is
// called on.
class Sequencer : public ComponentT<Sequencer> {
public:
    GAME_COMPONENT(Sequencer)
    std::vector<std::string> log;

    // "begin" is logged before the first co_await, so it is already there when StartCoroutine
    // returns.
    Co ScaledIE(float s) {
        log.push_back("begin");
        co_await WaitSeconds(s);
        log.push_back("scaled");
    }
    Co RealIE(float s) {
        co_await WaitRealSeconds(s);
        log.push_back("real");
    }
    Co InnerIE() {
        log.push_back("inner begin");
        co_await NextFrame();
        log.push_back("inner end");
    }
    // Makes a probe one frame after it begins, as a bullet's sequence throws its drops.
    Co MakeProbeIE(enginetest::Probe** made) {
        // The pointer behind made is written only after this wait, so the caller's variable must
        // still exist a frame later.
        co_await NextFrame();
        *made = World::Current().CreateGameObject("made")->AddComponent<enginetest::Probe>();
        (*made)->value = 7;
    }
    // Awaiting another Co runs it to its end before this one goes on.
    Co OuterIE() {
        co_await InnerIE();
        log.push_back("outer after inner");
        co_await WaitSeconds(0.1f);
        log.push_back("outer end");
    }
};
GAME_REGISTER_COMPONENT(Sequencer);

struct CoroutineTest : ::testing::Test {
    World world;
    // Declared after world because it is built from it; members are initialised in declaration
    // order.
    HeadlessRunner runner{world};
    Sequencer* seq = nullptr;
    void SetUp() override { seq = world.CreateGameObject("seq")->AddComponent<Sequencer>(); }
};

} // namespace

TEST_F(CoroutineTest, ScaledWaitHoldsDuringPauseAndRealWaitDoesNot) {
    seq->StartCoroutine(seq->ScaledIE(0.5f));
    seq->StartCoroutine(seq->RealIE(0.5f));
    EXPECT_EQ(seq->log, std::vector<std::string>{"begin"}); // the first part runs at once
    world.time.timeScale = 0;
    // One real second passes but no game time, so only the 0.5 s real wait can finish.
    runner.RunSeconds(1.0);
    EXPECT_EQ(seq->log, (std::vector<std::string>{"begin", "real"}));
    world.time.timeScale = 1;
    runner.RunSeconds(0.6);
    EXPECT_EQ(seq->log.back(), "scaled");
    EXPECT_EQ(world.RunningCoroutineCount(), 0u);
}

TEST_F(CoroutineTest, NestedSequencesRunInOrder) {
    seq->StartCoroutine(seq->OuterIE());
    EXPECT_EQ(seq->log, std::vector<std::string>{"inner begin"});
    runner.RunFrames(1);
    // One frame ends the inner wait and carries the outer sequence on as well; returning from a
    // nested sequence costs no extra frame.
    EXPECT_EQ(seq->log, (std::vector<std::string>{"inner begin", "inner end", "outer after inner"}));
    runner.RunSeconds(0.2);
    EXPECT_EQ(seq->log.back(), "outer end");
}

TEST_F(CoroutineTest, SequencesEndWithTheirOwner) {
    seq->StartCoroutine(seq->ScaledIE(0.1f));
    world.Destroy(seq->gameObject());
    runner.RunSeconds(0.5);
    // The component went with its object, so its log can no longer be read; the world's count is
    // checked instead.
    EXPECT_EQ(world.RunningCoroutineCount(), 0u);

    Sequencer* other = world.CreateGameObject("other")->AddComponent<Sequencer>();
    other->StartCoroutine(other->ScaledIE(0.1f));
    other->gameObject()->SetActive(false);
    other->gameObject()->SetActive(true); // coming back does not revive it
    runner.RunSeconds(0.5);
    EXPECT_EQ(other->log, std::vector<std::string>{"begin"});
}

TEST_F(CoroutineTest, TweensRunOnTheirClockAndDieWithTheirTarget) {
    GameObject* a = world.CreateGameObject("a");
    GameObject* b = world.CreateGameObject("b");
    bool doneA = false;
    DOScale(a, 2.0f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { doneA = true; });
    // SetUpdate(true) puts this tween on real time, while the one on a stays on game time.
    DOLocalMove(b, {4, 0, 0}, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    world.time.timeScale = 0;
    runner.RunSeconds(0.25);
    EXPECT_FLOAT_EQ(a->LocalScale().x, 1);      // scaled: held by the pause
    // Half of the 0.5 s has passed, so a linear move from 0 to 4 stands near 2. At 8 units per
    // second, the tolerance of 0.15 allows about 0.019 s of frame rounding.
    EXPECT_NEAR(b->LocalPosition().x, 2, 0.15); // real: runs on
    world.time.timeScale = 1;
    runner.RunSeconds(0.6);
    EXPECT_FLOAT_EQ(a->LocalScale().x, 2);
    EXPECT_TRUE(doneA);
    EXPECT_FLOAT_EQ(b->LocalPosition().x, 4);

    bool doneB = false;
    DOLocalMove(b, {0, 0, 0}, 1).OnComplete([&] { doneB = true; });
    DOShakeRotation(b, 0.5f, 30);
    world.Destroy(b);
    // Longer than either tween, so doneB would have been set if the move had outlived its target.
    runner.RunSeconds(1.5);
    EXPECT_FALSE(doneB);
    EXPECT_EQ(world.tweens.Count(), 0u);
}

TEST_F(CoroutineTest, ShakeReturnsToTheStartAngle) {
    GameObject* a = world.CreateGameObject("a");
    a->SetLocalRotation(10);
    DOShakeRotation(a, 0.4f, 45, 10, 90, true);
    // Halfway through the 0.4 s shake; the next 0.4 s takes it past its end, where the angle must
    // be 10 exactly, not merely close.
    runner.RunSeconds(0.2);
    EXPECT_NE(a->LocalRotation(), 10);
    runner.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(a->LocalRotation(), 10);
}

TEST_F(CoroutineTest, WhatASequenceMakesStartsBeforeItsFrameIsDrawn) {
    enginetest::Probe* made = nullptr;
    seq->StartCoroutine(seq->MakeProbeIE(&made));
    runner.RunFrames(1);
    ASSERT_NE(made, nullptr);
    // Started in the frame that made it, with the maker's fields, before that frame is drawn.
    EXPECT_EQ(made->valueAtStart, 7);
}

// Stillness is switched on and off in turn by a real-time coroutine and a real-time tween. Each
// run is a little longer than the work it waits for: 0.6 s for 0.5 s, then 0.4 s for 0.3 s.
TEST_F(CoroutineTest, APausedWorldIsStillOnlyWhenNothingRunsOnRealTime) {
    runner.RunFrames(1);
    EXPECT_FALSE(world.PausedAndStill()); // running: every frame shows something new
    world.time.timeScale = 0;
    EXPECT_TRUE(world.PausedAndStill());
    seq->StartCoroutine(seq->ScaledIE(0.5f)); // frozen with the game
    EXPECT_TRUE(world.PausedAndStill());
    seq->StartCoroutine(seq->RealIE(0.5f));
    EXPECT_FALSE(world.PausedAndStill());
    runner.RunSeconds(0.6);
    EXPECT_TRUE(world.PausedAndStill());
    DOScale(seq->gameObject(), 2.0f, 0.3f); // a tween on game time waits too
    EXPECT_TRUE(world.PausedAndStill());
    DOScale(seq->gameObject(), 2.0f, 0.3f).SetUpdate(true);
    EXPECT_FALSE(world.PausedAndStill());
    runner.RunSeconds(0.4);
    EXPECT_TRUE(world.PausedAndStill());
}
