#include "TestComponents.h"

#include "engine/HeadlessRunner.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <random>
#include <vector>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

struct WorldTest : ::testing::Test {
    World world;
    HeadlessRunner runner{world};
    void SetUp() override { Journal().clear(); }

    GameObject* MakeTemplate(const std::string& label) {
        GameObject* t = detail::WorldInternal::CreateTemplateObject(world, label, nullptr);
        auto c = std::make_unique<Probe>();
        c->label = label;
        t->AddComponentInternal(std::move(c));
        return t;
    }
};

// Spawns a clone from its own Update and records what it sees around the call.
class Spawner : public ComponentT<Spawner> {
public:
    GAME_COMPONENT(Spawner)
    GameObject* tpl = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        GameObject* clone = World::Current().Instantiate(tpl);
        Journal().push_back("creator.afterClone");
        clone->GetComponent<Probe>()->value = 42;
    }
};
GAME_REGISTER_COMPONENT(Spawner);

} // namespace

TEST_F(WorldTest, CloneHooksRunInTheirOrder) {
    GameObject* tpl = MakeTemplate("clone");
    GameObject* host = world.CreateGameObject("host");
    host->AddComponent<Spawner>()->tpl = tpl;
    runner.RunFrames(2);
    std::vector<std::string> expected{"clone.Awake", "clone.OnEnable", "creator.afterClone", "clone.Start",
                                      "clone.FirstFixedUpdate"};
    EXPECT_EQ(Journal(), expected);
    // Start saw the creator's field.
    std::vector<Probe*> probes;
    for (GameObject* r : world.RootObjects())
        r->GetComponentsInChildren(probes);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0]->valueAtStart, 42);
    // The template itself never ran a hook.
    EXPECT_EQ(tpl->GetComponent<Probe>()->fixedSteps, 0);
}

TEST_F(WorldTest, FixedStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        int minSteps, maxSteps;
    } cases[] = {{1.0f, 50, 50}, {0.55f, 27, 28}, {0.0f, 0, 0}};
    for (auto c : cases) {
        GameObject* go = world.CreateGameObject("counter");
        Probe* p = go->AddComponent<Probe>();
        runner.RunFrames(1); // Start
        int before = p->fixedSteps;
        world.time.timeScale = c.scale;
        runner.RunSeconds(1.0);
        world.time.timeScale = 1;
        int steps = p->fixedSteps - before;
        EXPECT_GE(steps, c.minSteps) << c.scale;
        EXPECT_LE(steps, c.maxSteps) << c.scale;
        world.Destroy(go);
        runner.RunFrames(1);
    }
}

// A frame time or time scale that is not a number must not reach the clock: NaN passes a clamp,
// and from the clock it would reach every position and the crowd's grid cells.
TEST_F(WorldTest, AFrameTimeOrTimeScaleThatIsNotFiniteIsNoTime) {
    Probe* p = world.CreateGameObject("counter")->AddComponent<Probe>();
    runner.RunFrames(1);
    const int steps = p->fixedSteps;
    const double time = world.time.time;
    const float bad[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), -1.0f};
    for (float frame : bad) {
        world.Tick(frame);
        EXPECT_EQ(world.time.deltaTime, 0.0f) << frame;
        EXPECT_EQ(world.time.unscaledDeltaTime, 0.0f) << frame;
    }
    for (float scale : bad) {
        world.time.timeScale = 1;
        Time::SetTimeScale(scale);
        EXPECT_EQ(Time::TimeScale(), 0.0f) << scale;
        world.Tick(0.02f);
        EXPECT_EQ(world.time.deltaTime, 0.0f) << scale;
    }
    EXPECT_EQ(p->fixedSteps, steps);
    EXPECT_EQ(world.time.time, time);
    Time::SetTimeScale(1);
    runner.RunSeconds(1.0);
    EXPECT_GE(p->fixedSteps, steps + 49);
}

// A scene that moves only through timed things is still between them, so the window may wait for
// input; a running scene that has not said so never is, and a frame kept awake is not.
TEST_F(WorldTest, AnUntimedSceneIsStillBetweenItsTimedThings) {
    GameObject* go = world.CreateGameObject("mark");
    runner.RunFrames(2);
    EXPECT_FALSE(world.Still()); // running, and nothing said it only moves through timers
    world.idleWhenUntimed = true;
    EXPECT_TRUE(world.Still());

    DOScale(go, 2.0f, 0.5f);
    EXPECT_FALSE(world.Still());
    runner.RunSeconds(0.6);
    EXPECT_TRUE(world.Still());

    Probe* p = go->AddComponent<Probe>();
    p->Invoke("Ping", 0.3f);
    EXPECT_FALSE(world.Still());
    runner.RunSeconds(0.4);
    EXPECT_TRUE(world.Still());

    world.KeepAwake();
    EXPECT_FALSE(world.Still());
    runner.RunFrames(1);
    EXPECT_TRUE(world.Still());

    SetLogQuiet(true);          // this world has no scenes to load
    world.LoadSceneNow("next"); // a new scene says for itself
    SetLogQuiet(false);
    EXPECT_FALSE(world.idleWhenUntimed);
}

TEST_F(WorldTest, DestroyedObjectReadsMissingAtOnce) {
    GameObject* parent = world.CreateGameObject("parent");
    Probe* pc = parent->AddComponent<Probe>();
    pc->label = "parent";
    GameObject* child = world.CreateGameObject("child", parent);
    child->AddComponent<Probe>()->label = "child";
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Probe> probeRef(pc);
    world.Destroy(parent);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef); // children go with their parent
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(Journal().back(), "child.OnDestroy");
    runner.RunFrames(2);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

TEST_F(WorldTest, DelayedDestroyWaitsScaledSeconds) {
    GameObject* go = world.CreateGameObject("x");
    Ref<GameObject> ref(go);
    world.Destroy(go, 0.5f);
    world.time.timeScale = 0;
    runner.RunSeconds(2);
    EXPECT_TRUE(ref); // a pause holds the delay back
    world.time.timeScale = 1;
    runner.RunSeconds(0.45);
    EXPECT_TRUE(ref);
    runner.RunSeconds(0.1);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, ActivationRunsEnableAndDisable) {
    GameObject* go = world.CreateGameObject("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>(); // inactive: no Awake yet
    p->label = "a";
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    go->SetActive(false);
    std::vector<std::string> expected{"a.Awake", "a.OnEnable", "a.OnDisable"};
    EXPECT_EQ(Journal(), expected);
    runner.RunFrames(3);
    EXPECT_EQ(p->frames, 0); // inactive components do not update, nor start
    go->SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(p->valueAtStart, 0);
}

TEST_F(WorldTest, InvokeCallsTheNamedOperationLater) {
    GameObject* go = world.CreateGameObject("i");
    Probe* p = go->AddComponent<Probe>();
    p->label = "i";
    runner.RunFrames(3); // past Start and the first fixed step
    Journal().clear();
    p->Invoke("Ping", 0.1f);
    runner.RunSeconds(0.05);
    EXPECT_TRUE(Journal().empty());
    runner.RunSeconds(0.1);
    EXPECT_EQ(Journal(), std::vector<std::string>{"i.Ping"});
    p->Invoke("Ping", 0.1f);
    world.Destroy(go);
    runner.RunSeconds(0.5);
    EXPECT_EQ(Journal().back(), "i.OnDestroy"); // a destroyed owner's call never comes
}

TEST_F(WorldTest, CloneRemapsReferencesInsideTheTree) {
    GameObject* outside = world.CreateGameObject("outside");
    GameObject* tpl = detail::WorldInternal::CreateTemplateObject(world, "panel", nullptr);
    GameObject* cell = detail::WorldInternal::CreateTemplateObject(world, "cell", tpl);
    auto probe = std::make_unique<Probe>();
    probe->target = Ref<GameObject>(cell);
    probe->list = {Ref<GameObject>(cell), Ref<GameObject>(outside)};
    Probe* tp = static_cast<Probe*>(tpl->AddComponentInternal(std::move(probe)));
    auto cellProbe = std::make_unique<Probe>();
    Probe* cp = static_cast<Probe*>(cell->AddComponentInternal(std::move(cellProbe)));
    tp->buddy = Ref<Probe>(cp);

    GameObject* copy = world.Instantiate(tpl);
    Probe* copyProbe = copy->GetComponent<Probe>();
    GameObject* copyCell = copy->Find("cell");
    ASSERT_NE(copyCell, nullptr);
    EXPECT_EQ(copyProbe->target.Get(), copyCell);
    EXPECT_EQ(copyProbe->buddy.Get(), copyCell->GetComponent<Probe>());
    EXPECT_EQ(copyProbe->list[0].Get(), copyCell);
    EXPECT_EQ(copyProbe->list[1].Get(), outside); // outside the tree: kept
}

TEST_F(WorldTest, SceneLoadKeepsOnlySurvivors) {
    int loads = 0;
    world.sceneLoader = [&](World& w, const std::string& name) {
        ++loads;
        w.CreateGameObject("from " + name);
        return true;
    };
    ASSERT_TRUE(world.LoadSceneNow("title"));
    GameObject* keeper = world.CreateGameObject("keeper");
    GameObject* keeperChild = world.CreateGameObject("keeperChild", keeper);
    world.DontDestroyOnLoad(keeperChild); // marks the whole tree
    Ref<GameObject> keeperRef(keeper), goner(world.Find("from title"));
    world.LoadScene("game");
    EXPECT_TRUE(goner); // not before the frame ends
    runner.RunFrames(1);
    EXPECT_FALSE(goner);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(world.Find("from game"), nullptr);
    EXPECT_EQ(world.SceneName(), "game");
    EXPECT_EQ(loads, 2);
}

// A component destroyed on its own, while its object lives on, leaves the hook lists before it is
// freed (under ASan, reading it afterwards is caught), and the object's other components run on.
TEST_F(WorldTest, AComponentDestroyedAloneIsFreedAfterItLeavesTheHookLists) {
    GameObject* go = world.CreateGameObject("go");
    Probe* gone = go->AddComponent<Probe>();
    Probe* stays = go->AddComponent<Probe>();
    runner.RunFrames(2);
    world.Destroy(gone);
    runner.RunFrames(2);
    EXPECT_EQ(go->Components().size(), 1u);
    const int frames = stays->frames;
    runner.RunFrames(1);
    EXPECT_EQ(stays->frames, frames + 1);
}

TEST_F(WorldTest, TransformsCompose) {
    GameObject* parent = world.CreateGameObject("p");
    parent->SetLocalPosition({1, 2, 0});
    parent->SetLocalRotation(90);
    parent->SetLocalScale({2, 2, 1});
    GameObject* child = world.CreateGameObject("c", parent);
    child->SetLocalPosition({1, 0, 0});
    Vector3 p = child->Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    child->SetPosition({0, 0, 0});
    Vector3 back = child->Position();
    EXPECT_NEAR(back.x, 0, 1e-5);
    EXPECT_NEAR(back.y, 0, 1e-5);
    child->SetParent(nullptr); // keeps its place in the world
    EXPECT_NEAR(child->Position().x, 0, 1e-5);
    EXPECT_EQ(world.RootObjects().size(), 2u);
}

namespace {
// The world position and rotation as a walk up the parents gives them, with no cached value.
Vector3 WalkedPosition(const GameObject* go) {
    return go->Parent() ? go->Parent()->TransformPoint(go->LocalPosition()) : go->LocalPosition();
}
float WalkedRotation(const GameObject* go) {
    return go->Parent() ? WalkedRotation(go->Parent()) + go->LocalRotation() : go->LocalRotation();
}
} // namespace

// A tree of objects changed at random (local moves, turns and scales, world moves and turns,
// re-parenting with and without keeping the world place, destroying): after every change each
// object's cached world position and rotation are bit for bit what the walk gives, and a watched
// object reports each change after a read of its position, through whichever ancestor it came.
TEST_F(WorldTest, CachedWorldTransformsMatchTheWalkAfterEveryChange) {
    std::mt19937 rng(11);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    auto value = [&] { return std::uniform_real_distribution<float>(-5, 5)(rng); };
    std::vector<GameObject*> objects;
    for (int i = 0; i < 24; ++i)
        objects.push_back(
            world.CreateGameObject("o", i == 0 ? nullptr : objects[static_cast<size_t>(pick(i))]));
    auto watch = std::make_shared<TransformWatch>();
    watch->limit = 1000;
    GameObject* watched = objects[23];
    watched->WatchTransform(watch, 7);
    watched->Position();
    int reported = 0;
    for (int change = 0; change < 3000; ++change) {
        GameObject* go = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
        const bool underWatched = [&] {
            for (const GameObject* a = watched; a; a = a->Parent())
                if (a == go) return true;
            return false;
        }();
        const Vector3 before = watched->Position();
        switch (pick(7)) {
        case 0:
            go->SetLocalPosition({value(), value(), 0});
            break;
        case 1:
            go->SetLocalRotation(pick(3) == 0 ? 0 : value() * 30);
            break;
        case 2:
            go->SetLocalScale(pick(3) == 0 ? Vector3::One() : Vector3(value(), value(), 1));
            break;
        case 3:
            go->SetPosition({value(), value(), 0});
            break;
        case 4:
            go->SetRotation(value() * 30);
            break;
        case 5: {
            GameObject* to = objects[static_cast<size_t>(pick(static_cast<int>(objects.size())))];
            bool cycle = false;
            for (GameObject* a = to; a; a = a->Parent())
                cycle |= a == go;
            if (!cycle) go->SetParent(pick(4) == 0 ? nullptr : to, pick(2) == 0);
            break;
        }
        default:
            break; // a read-only round
        }
        for (const GameObject* o : objects) {
            ASSERT_EQ(o->Position(), WalkedPosition(o)) << change;
            ASSERT_EQ(o->Rotation(), WalkedRotation(o)) << change;
        }
        const bool moved = watch->changed.size() > static_cast<size_t>(reported);
        if (underWatched && watched->Position() != before) {
            ASSERT_TRUE(moved) << change;
        }
        if (moved) {
            ASSERT_EQ(watch->changed.back(), 7u);
        }
        reported = static_cast<int>(watch->changed.size());
    }
    EXPECT_GT(reported, 100);
    EXPECT_FALSE(watch->missed);

    // A destroyed object reads as a root from then on, as the walk does.
    GameObject* root = world.CreateGameObject("root");
    GameObject* child = world.CreateGameObject("child", root);
    child->SetLocalPosition({1, 1, 0});
    root->SetLocalPosition({3, 0, 0});
    EXPECT_EQ(child->Position(), Vector3(4, 1, 0));
    world.Destroy(child);
    EXPECT_EQ(child->Position(), Vector3(1, 1, 0));
}

namespace {
// A component class declared the short way: derived from another component class, the macro
// giving its name, clone and list.
class LoudProbe : public Probe {
public:
    GAME_COMPONENT(LoudProbe)
    int loudness = 3;
};
} // namespace

TEST_F(WorldTest, EnabledListsFollowEnableOrderPerExactType) {
    auto labels = [&] {
        std::string out;
        for (Probe* p : world.Enabled<Probe>())
            out += p->label;
        return out;
    };
    std::vector<Probe*> probes;
    for (const char* label : {"a", "b", "c", "d"}) {
        probes.push_back(world.CreateGameObject(label)->AddComponent<Probe>());
        probes.back()->label = label;
    }
    LoudProbe* loud = world.CreateGameObject("loud")->AddComponent<LoudProbe>();
    EXPECT_EQ(labels(), "abcd"); // a subclass keeps a list of its own
    EXPECT_EQ(world.Enabled<LoudProbe>().front(), loud);
    probes[1]->SetEnabled(false);
    probes[0]->gameObject()->SetActive(false);
    EXPECT_EQ(labels(), "cd");
    EXPECT_EQ(world.Enabled<Probe>().size(), 2u);
    probes[1]->SetEnabled(true); // back at the end: enable order, not creation order
    world.Destroy(probes[2]->gameObject());
    EXPECT_EQ(labels(), "db");
    runner.RunFrames(1); // the gaps close, the order stays
    EXPECT_EQ(labels(), "db");
    probes[0]->gameObject()->SetActive(true);
    EXPECT_EQ(labels(), "dba");
    // A clone of the short-declared class is a full copy of its own type.
    loud->loudness = 9;
    GameObject* copy = world.Instantiate(loud->gameObject());
    ASSERT_NE(copy->GetComponent<LoudProbe>(), nullptr);
    EXPECT_EQ(copy->GetComponent<LoudProbe>()->loudness, 9);
    EXPECT_STREQ(copy->GetComponent<LoudProbe>()->TypeName(), "LoudProbe");
    EXPECT_EQ(world.Enabled<LoudProbe>().size(), 2u);
}

namespace {
// Notes its number at every frame, in one list for the whole test.
class Marcher : public ComponentT<Marcher> {
public:
    GAME_COMPONENT(Marcher)
    int number = 0;
    static std::vector<int>& Seen() {
        static std::vector<int> seen;
        return seen;
    }
    void Update() override { Seen().push_back(number); }
};
GAME_REGISTER_COMPONENT(Marcher);
} // namespace

// Components destroyed (whole objects, recycled later, or a component alone), switched off and on
// and made, frame after frame, a few at a time and most at once: the frame's hook pass, the list of
// every component and the enabled list each keep their order, with none missing or seen twice.
TEST_F(WorldTest, ComponentListsKeepTheirOrderWhileTheyLoseAndGainMembers) {
    GameObject* tpl = detail::WorldInternal::CreateTemplateObject(world, "marcher", nullptr);
    tpl->AddComponentInternal(std::make_unique<Marcher>());
    std::vector<Marcher*> made, enabled; // the model: in creation order, and in enable order
    int next = 0;
    auto make = [&] {
        auto* m = world.Instantiate(tpl)->GetComponent<Marcher>();
        m->number = next++;
        made.push_back(m);
        enabled.push_back(m);
    };
    auto numbers = [](const auto& range) {
        std::vector<int> out;
        for (auto* c : range)
            if (auto* m = dynamic_cast<Marcher*>(c)) out.push_back(m->number);
        return out;
    };
    std::mt19937 rng(11);
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    for (int i = 0; i < 60; ++i)
        make();
    for (int frame = 0; frame < 80; ++frame) {
        // Mostly one or two at a time, so the gaps stay few for a while; now and then most of them.
        const size_t destroys = frame % 17 == 16 ? made.size() * 3 / 4 : pick(3);
        for (size_t i = 0; i < destroys && !made.empty(); ++i) {
            const size_t at = pick(made.size());
            Marcher* m = made[at];
            made.erase(made.begin() + static_cast<std::ptrdiff_t>(at));
            std::erase(enabled, m);
            if (pick(4) == 0)
                world.Destroy(m);
            else
                world.Destroy(m->gameObject());
        }
        if (!made.empty() && pick(3) == 0) {
            Marcher* m = made[pick(made.size())];
            m->SetEnabled(!m->enabled());
            std::erase(enabled, m);
            if (m->enabled()) enabled.push_back(m);
        }
        for (size_t i = pick(4); i > 0; --i)
            make();
        if (frame % 17 == 16)
            for (int i = 0; i < 30; ++i)
                make();
        Marcher::Seen().clear();
        runner.RunFrames(1);
        std::vector<int> expected;
        for (Marcher* m : made)
            if (m->enabled()) expected.push_back(m->number);
        ASSERT_EQ(Marcher::Seen(), expected) << "frame " << frame;
        ASSERT_EQ(numbers(world.Components()), numbers(made)) << "frame " << frame;
        ASSERT_EQ(numbers(world.Enabled<Marcher>()), numbers(enabled)) << "frame " << frame;
    }
}

TEST_F(WorldTest, DestroyedChildrenLeaveTheirParentsListAtOnceAndTheRestKeepTheirOrder) {
    GameObject* parent = world.CreateGameObject("parent");
    for (int i = 0; i < 6; ++i) {
        GameObject* child = world.CreateGameObject("c" + std::to_string(i), parent);
        child->AddComponent<Probe>()->label = child->name;
    }
    runner.RunFrames(1);
    auto names = [&] {
        std::string out;
        for (GameObject* c : parent->Children())
            out += c->name + " ";
        return out;
    };
    world.Destroy(parent->Children()[0]);
    world.Destroy(parent->Find("c2"));
    EXPECT_EQ(names(), "c1 c3 c4 c5 ");
    world.Destroy(parent->Find("c5"));
    world.Destroy(parent->Find("c3"));
    // A dead child is never woken with its parent.
    Journal().clear();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"c1.OnDisable", "c4.OnDisable", "c1.OnEnable", "c4.OnEnable"}));
    EXPECT_EQ(parent->GetComponentInChildren<Probe>()->label, "c1");
    runner.RunFrames(1);
    EXPECT_EQ(names(), "c1 c4 ");
    world.Destroy(parent->Find("c1"));
    world.Destroy(parent);
    runner.RunFrames(1);
    EXPECT_EQ(world.LiveObjectCount(), 0u);
}

// Cloning an object under itself or under one of its own descendants copies the tree as it was
// before the call, once, and hangs the copy there; the recyclable path (a clone of a template) too.
TEST_F(WorldTest, AnObjectClonedIntoItsOwnTreeIsCopiedOnceAsItWas) {
    auto shape = [](auto& self, const GameObject* go) -> std::string {
        std::string out = go->name;
        if (go->Children().empty()) return out;
        out += "(";
        for (const GameObject* c : go->Children())
            out += self(self, c) + (c == go->Children().back() ? "" : " ");
        return out + ")";
    };
    GameObject* tpl = MakeTemplate("x");
    GameObject* tplA = detail::WorldInternal::CreateTemplateObject(world, "a", tpl);
    detail::WorldInternal::CreateTemplateObject(world, "b", tplA);
    detail::WorldInternal::CreateTemplateObject(world, "c", tpl);

    struct Case {
        bool fromTemplate;  // the original is a clone of a template, so its clones are recyclable
        const char* parent; // path of the new parent inside the original ("" is the original)
        const char* after;  // the original's tree afterwards
    };
    const Case cases[] = {
        {false, "", "x(a(b) c x(a(b) c))"},     {false, "a", "x(a(b x(a(b) c)) c)"},
        {false, "a/b", "x(a(b(x(a(b) c))) c)"}, {true, "", "x(a(b) c x(a(b) c))"},
        {true, "a/b", "x(a(b(x(a(b) c))) c)"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.fromTemplate ? "template clone, " : "plain, ") + "under '" + k.parent +
                     "'");
        GameObject* original = k.fromTemplate ? world.Instantiate(tpl) : world.CreateGameObject("x");
        if (!k.fromTemplate) {
            GameObject* a = world.CreateGameObject("a", original);
            world.CreateGameObject("b", a);
            world.CreateGameObject("c", original);
        }
        GameObject* parent = original->Find(k.parent);
        ASSERT_NE(parent, nullptr);
        GameObject* copy = world.Instantiate(original, parent);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Parent(), parent);
        EXPECT_EQ(shape(shape, copy), "x(a(b) c)");
        EXPECT_EQ(shape(shape, original), k.after);
        EXPECT_TRUE(copy->ActiveInHierarchy());
        world.Destroy(original);
        runner.RunFrames(1);
    }
    // A parked clone of the template is reused the same way.
    GameObject* original = world.Instantiate(tpl);
    GameObject* copy = world.Instantiate(original, original->Find("a"));
    EXPECT_EQ(shape(shape, original), "x(a(b x(a(b) c)) c)");
    EXPECT_EQ(copy->Parent(), original->Find("a"));
}
