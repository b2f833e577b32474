// A clone of a template that was destroyed comes back as the template's next clone. Whatever the
// first clone went through, the next one must be indistinguishable from a clone built anew: the
// same hooks in the same order, fields, remapped references, flags, children and order, and ids of
// its own, while every reference to the old clone reads null.

#include "TestComponents.h"

#include "engine/HeadlessRunner.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/detail/WorldInternal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using enginetest::Journal;
using enginetest::Probe;

namespace {

// Counts how it was made: copy-constructed for a new clone, copy-assigned for a recycled one.
class Tally : public Component {
public:
    GAME_COMPONENT(Tally)
    static inline int constructed = 0;
    static inline int assigned = 0;

    std::string text = "ink";
    std::vector<int> marks{1, 2};

    Tally() = default;
    Tally(const Tally& other) : Component(other), text(other.text), marks(other.marks) { ++constructed; }
    Tally& operator=(const Tally& other) {
        Component::operator=(other);
        text = other.text;
        marks = other.marks;
        ++assigned;
        return *this;
    }
};
GAME_REGISTER_COMPONENT(Tally);

Probe* AddProbe(GameObject* go, const std::string& label) {
    auto p = std::make_unique<Probe>();
    p->label = label;
    return static_cast<Probe*>(go->AddComponentInternal(std::move(p)));
}

// enemy (Probe "root" with references into the tree and out of it, Tally)
//   body (Probe "body")
//     shadow, inactive (Probe "shadow")
//   blade, turned and scaled (Probe "blade", disabled)
// With `inScene`, the same tree is built as a scene builds its objects (live, from no template).
GameObject* BuildTemplate(World& w, GameObject* outside, bool inScene = false) {
    auto make = [&w, inScene](const char* name, GameObject* parent) {
        return inScene ? detail::WorldInternal::CreateDormantObject(w, name, parent)
                       : detail::WorldInternal::CreateTemplateObject(w, name, parent);
    };
    GameObject* root = make("enemy", nullptr);
    GameObject* body = make("body", root);
    GameObject* shadow = make("shadow", body);
    GameObject* blade = make("blade", root);
    root->tag = "Enemy";
    body->SetLocalPosition({1, 2, 0});
    blade->SetLocalRotation(30);
    blade->SetLocalScale({2, 2, 1});
    shadow->SetActive(false);
    Probe* rootProbe = AddProbe(root, "root");
    root->AddComponentInternal(std::make_unique<Tally>());
    Probe* bodyProbe = AddProbe(body, "body");
    AddProbe(shadow, "shadow");
    AddProbe(blade, "blade")->SetEnabled(false);
    rootProbe->value = 3;
    rootProbe->target = Ref<GameObject>(body);
    rootProbe->buddy = Ref<Probe>(bodyProbe);
    rootProbe->list = {Ref<GameObject>(blade), Ref<GameObject>(outside)};
    if (inScene) detail::WorldInternal::WakeDormant(w, {root});
    return root;
}

std::string PathOf(const GameObject* go, const GameObject* root, const GameObject* outside) {
    if (!go) return "null";
    if (go == outside) return "outside";
    std::string path;
    for (const GameObject* g = go; g && g != root; g = g->Parent())
        path = "/" + g->name + path;
    return "root" + path;
}

// Everything a game could read from a clone, as text.
void Describe(const GameObject* go, const GameObject* root, const GameObject* outside, std::string& out) {
    auto num = [](float f) { return std::to_string(f); };
    out += PathOf(go, root, outside) + " tag=" + go->tag + " pos=" + num(go->LocalPosition().x) + "," +
           num(go->LocalPosition().y) + " rot=" + num(go->LocalRotation()) +
           " scale=" + num(go->LocalScale().x) + " self=" + std::to_string(go->ActiveSelf()) +
           " hier=" + std::to_string(go->ActiveInHierarchy()) +
           " survives=" + std::to_string(go->SurvivesSceneLoad()) + "\n";
    for (const auto& c : go->Components()) {
        out += std::string("  ") + c->TypeName() + " alive=" + std::to_string(c->IsAlive()) +
               " enabled=" + std::to_string(c->enabled()) +
               " running=" + std::to_string(c->IsActiveAndEnabled());
        if (auto* p = dynamic_cast<const Probe*>(c.get())) {
            out += " label=" + p->label + " value=" + std::to_string(p->value) + " speed=" + num(p->speed) +
                   " target=" + PathOf(p->target.Get(), root, outside) +
                   " buddy=" + PathOf(p->buddy ? p->buddy->gameObject() : nullptr, root, outside) + " list=";
            for (const auto& r : p->list)
                out += PathOf(r.Get(), root, outside) + ";";
            out += " fixedSteps=" + std::to_string(p->fixedSteps) + " frames=" + std::to_string(p->frames) +
                   " valueAtStart=" + std::to_string(p->valueAtStart);
        }
        if (auto* t = dynamic_cast<const Tally*>(c.get())) {
            out += " text=" + t->text + " marks=";
            for (int m : t->marks)
                out += std::to_string(m) + ";";
        }
        out += "\n";
    }
    for (const GameObject* child : go->Children())
        Describe(child, root, outside, out);
}

struct Observation {
    std::string tree;
    std::vector<std::string> created;   // hooks from the Instantiate call to three frames later
    std::vector<std::string> destroyed; // hooks of destroying it
    bool recycled = false;              // built by copy assignment, not by copy construction
    bool oldRefsMissIt = true;          // no reference to the first clone reads as this one
    int oldRefsLive = 0;                // references to the first clone that still read an object
    bool freshIds = true;
};

using Life = std::function<void(World&, GameObject* first, GameObject* outside, const GameObject* tpl)>;

// With `life`: a first clone lives two frames, goes through `life`, two more frames, and is destroyed
// (unless life did that), then the frame ends. Without: the same frames pass with no first clone.
// Then the clone under observation is made and runs three frames.
// `inScene`: the original is a live object of the scene instead of a template.
Observation Observe(const Life* life, bool inScene) {
    Observation o;
    World w;
    HeadlessRunner runner{w};
    Journal().clear();
    GameObject* outside = w.CreateGameObject("outside");
    GameObject* holder = w.CreateGameObject("holder");
    GameObject* tpl = BuildTemplate(w, outside, inScene);
    std::vector<ObjectId> oldIds;
    std::vector<RefBase> oldRefs;
    if (life) {
        GameObject* first = w.Instantiate(tpl, holder);
        runner.RunFrames(2);
        std::vector<Component*> parts;
        first->GetComponentsInChildren(parts, true);
        for (Component* c : parts) {
            oldRefs.emplace_back(c);
            oldRefs.emplace_back(c->gameObject());
            oldIds.push_back(c->Id());
            oldIds.push_back(c->gameObject()->Id());
        }
        Ref<GameObject> firstRef(first);
        (*life)(w, first, outside, tpl);
        runner.RunFrames(2);
        if (firstRef) w.Destroy(firstRef.Get());
        runner.RunFrames(1);
    } else {
        runner.RunFrames(5);
    }
    Journal().clear();
    const int constructedBefore = Tally::constructed, assignedBefore = Tally::assigned;
    GameObject* clone = w.Instantiate(tpl, holder);
    o.recycled = Tally::assigned > assignedBefore && Tally::constructed == constructedBefore;
    runner.RunFrames(3);
    o.created = Journal();
    Describe(clone, clone, outside, o.tree);
    for (const RefBase& r : oldRefs)
        if (r.GetObject()) ++o.oldRefsLive;
    std::vector<Component*> parts;
    clone->GetComponentsInChildren(parts, true);
    for (Component* c : parts) {
        for (ObjectId id : oldIds)
            if (c->Id() == id || c->gameObject()->Id() == id) o.freshIds = false;
        for (const RefBase& r : oldRefs)
            if (r.GetObject() == c || r.GetObject() == c->gameObject()) o.oldRefsMissIt = false;
    }
    Journal().clear();
    w.Destroy(clone);
    o.destroyed = Journal();
    runner.RunFrames(1);
    return o;
}

} // namespace

TEST(CloneRecycling, ARecycledCloneIsIndistinguishableFromANewOne) {
    struct Case {
        const char* name;
        bool recycled;
        Life life;
    } cases[] = {
        {"left alone", true, [](World&, GameObject*, GameObject*, const GameObject*) {}},
        {"fields, transforms, names, flags and lists changed", true,
         [](World& w, GameObject* first, GameObject*, const GameObject*) {
             auto* p = first->GetComponent<Probe>();
             p->value = 99;
             p->label = "a much longer label than the template's";
             p->speed = -4;
             p->target = nullptr;
             p->list.assign(12, Ref<GameObject>(first));
             first->GetComponent<Tally>()->text = "changed";
             first->GetComponent<Tally>()->marks.assign(40, 7);
             first->name = "renamed";
             first->tag = "Other";
             first->SetLocalPosition({9, 9, 0});
             first->SetLocalScale({3, 3, 3});
             first->Find("body")->SetLocalRotation(77);
             first->Find("body")->SetActive(false);
             first->Find("body/shadow")->SetActive(true);
             first->Find("blade")->GetComponent<Probe>()->SetEnabled(true);
             first->GetComponent<Probe>()->SetEnabled(false);
             first->SetParent(nullptr);
             w.DontDestroyOnLoad(first);
         }},
        {"sequences, delayed calls and tweens left running", true,
         [](World&, GameObject* first, GameObject*, const GameObject*) {
             first->GetComponent<Probe>()->Invoke("Ping", 0.5f);
             first->Find("body")->GetComponent<Probe>()->Invoke("Ping", 0.01f);
             DOScale(first, 5.0f, 1.0f);
             DOLocalMove(first->Find("body"), {4, 4, 0}, 0.5f);
         }},
        {"objects of its own hung under it", true,
         [](World& w, GameObject* first, GameObject*, const GameObject* tpl) {
             w.CreateGameObject("stray", first->Find("body"));
             GameObject* inner = w.Instantiate(tpl, first->Find("blade"));
             inner->name = "inner";
         }},
        {"moved under another parent, destroyed with it", true,
         [](World& w, GameObject* first, GameObject*, const GameObject*) {
             GameObject* other = w.CreateGameObject("other");
             first->SetParent(other);
             w.Destroy(other);
         }},
        {"destroyed with a delay", true,
         [](World& w, GameObject* first, GameObject*, const GameObject*) { w.Destroy(first, 0.02f); }},
        {"a component added", true,
         [](World&, GameObject* first, GameObject*, const GameObject*) {
             first->Find("body")->AddComponent<Tally>();
         }},
        {"a component destroyed", false,
         [](World& w, GameObject* first, GameObject*, const GameObject*) {
             w.Destroy(first->Find("blade")->GetComponent<Probe>());
         }},
        {"a child destroyed first", false,
         [](World& w, GameObject* first, GameObject*, const GameObject*) { w.Destroy(first->Find("body")); }},
        {"a child moved out", false,
         [](World&, GameObject* first, GameObject* outside, const GameObject*) {
             first->Find("body")->SetParent(outside);
         }},
        {"a grandchild moved to its sibling", false,
         [](World&, GameObject* first, GameObject*, const GameObject*) {
             first->Find("body/shadow")->SetParent(first->Find("blade"));
         }},
    };
    for (const bool inScene : {false, true}) {
        SCOPED_TRACE(inScene ? "a live original of the scene" : "a template");
        const Observation fresh = Observe(nullptr, inScene);
        EXPECT_FALSE(fresh.recycled);
        ASSERT_FALSE(fresh.created.empty());
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const Observation o = Observe(&c.life, inScene);
            EXPECT_EQ(o.recycled, c.recycled);
            EXPECT_EQ(o.tree, fresh.tree);
            EXPECT_EQ(o.created, fresh.created);
            EXPECT_EQ(o.destroyed, fresh.destroyed);
            EXPECT_TRUE(o.oldRefsMissIt);
            // Only the child moved out (and its grandchild, each an object and a probe) lives on.
            EXPECT_EQ(o.oldRefsLive, std::string(c.name) == "a child moved out" ? 4 : 0);
            EXPECT_TRUE(o.freshIds);
        }
    }
}

TEST(CloneRecycling, ALiveOriginalThatIsDestroyedTakesItsWaitingClonesWithIt) {
    World w;
    HeadlessRunner runner{w};
    GameObject* original = BuildTemplate(w, nullptr, /*inScene=*/true);
    GameObject* parked = w.Instantiate(original);
    GameObject* alive = w.Instantiate(original);
    w.Destroy(parked);
    runner.RunFrames(1);
    w.Destroy(original); // the waiting clone is freed with it
    runner.RunFrames(1);
    w.Destroy(alive); // and this one once it goes
    runner.RunFrames(1);
    EXPECT_EQ(w.LiveObjectCount(), 0u);
    // The next original starts afresh: its clones are its own, built anew, then recycled.
    GameObject* next = BuildTemplate(w, nullptr, /*inScene=*/true);
    next->GetComponent<Probe>()->value = 11;
    const int constructed = Tally::constructed, assigned = Tally::assigned;
    GameObject* copy = w.Instantiate(next);
    EXPECT_EQ(Tally::constructed, constructed + 1);
    EXPECT_EQ(copy->GetComponent<Probe>()->value, 11);
    w.Destroy(copy);
    runner.RunFrames(1);
    EXPECT_EQ(w.Instantiate(next)->GetComponent<Probe>()->value, 11);
    EXPECT_EQ(Tally::assigned, assigned + 1);
    EXPECT_EQ(w.FreshClones(), w.CloneHighWaterTotal()); // every clone built anew raised a mark
}

TEST(CloneRecycling, AChildMovedOutOfADestroyedCloneLivesOn) {
    World w;
    HeadlessRunner runner{w};
    GameObject* outside = w.CreateGameObject("outside");
    GameObject* tpl = BuildTemplate(w, outside);
    GameObject* first = w.Instantiate(tpl);
    GameObject* body = first->Find("body");
    body->SetParent(outside);
    w.Destroy(first);
    runner.RunFrames(1);
    GameObject* second = w.Instantiate(tpl);
    runner.RunFrames(2);
    ASSERT_TRUE(body->IsAlive());
    EXPECT_EQ(body->Parent(), outside);
    EXPECT_EQ(body->Find("shadow")->GetComponent<Probe>()->label, "shadow");
    w.Destroy(outside);
    w.Destroy(second);
    runner.RunFrames(1);
    EXPECT_EQ(w.LiveObjectCount(), 0u);
}

TEST(CloneRecycling, ATemplateKeepsNoMoreWaitingClonesThanItEverHadAlive) {
    World w;
    HeadlessRunner runner{w};
    GameObject* tpl = BuildTemplate(w, nullptr);
    std::vector<GameObject*> firsts{w.Instantiate(tpl), w.Instantiate(tpl)};
    for (GameObject* g : firsts)
        w.Destroy(g);
    runner.RunFrames(1);
    const int constructed = Tally::constructed, assigned = Tally::assigned;
    for (int i = 0; i < 3; ++i)
        w.Instantiate(tpl);
    EXPECT_EQ(Tally::assigned - assigned, 2);
    EXPECT_EQ(Tally::constructed - constructed, 1);
    // A clone destroyed and cloned again within one frame is not reused until the frame has ended.
    GameObject* again = w.Instantiate(tpl);
    w.Destroy(again);
    const int assignedNow = Tally::assigned;
    w.Instantiate(tpl);
    EXPECT_EQ(Tally::assigned, assignedNow);
}

TEST(CloneRecycling, ALiveOriginalOfItsTemplatesShapeGivesARecycledCloneItsOwnValues) {
    World w;
    HeadlessRunner runner{w};
    GameObject* tpl = BuildTemplate(w, nullptr);
    GameObject* live = w.Instantiate(tpl);
    live->GetComponent<Probe>()->value = 7;
    live->Find("blade")->SetLocalRotation(5);
    runner.RunFrames(1);
    auto clone = [&] {
        GameObject* copy = w.Instantiate(live);
        std::string tree;
        Describe(copy, copy, nullptr, tree);
        return std::pair{copy, tree};
    };
    GameObject* firstCopy = clone().first;
    EXPECT_EQ(firstCopy->GetComponent<Probe>()->value, 7);
    w.Destroy(firstCopy);
    runner.RunFrames(1);
    int constructed = Tally::constructed;
    const int assigned = Tally::assigned;
    auto [copy, recycledTree] = clone();
    EXPECT_EQ(Tally::assigned, assigned + 1);
    EXPECT_EQ(Tally::constructed, constructed);
    // The pool is empty now: the next is built anew, from the original as it is at this moment.
    const std::string freshTree = clone().second;
    EXPECT_EQ(Tally::constructed, ++constructed);
    EXPECT_EQ(recycledTree, freshTree);
    EXPECT_EQ(copy->GetComponent<Probe>()->target.Get(), copy->Find("body"));
    // With an object of its own hung under it, it has another shape: copied anew, that object too.
    w.CreateGameObject("stray", live->Find("body"));
    GameObject* other = w.Instantiate(live);
    EXPECT_EQ(Tally::constructed, constructed + 1);
    EXPECT_NE(other->Find("body/stray"), nullptr);
}

// Room taken beforehand: the clones a burst will need are built asleep (no hook runs, nothing is
// left alive) and the burst then takes them without building one.
TEST(CloneRecycling, ReservedClonesWaitAsleepAndComeWithoutBuilding) {
    World w;
    HeadlessRunner runner{w};
    GameObject* tpl = BuildTemplate(w, nullptr);
    Journal().clear();
    EXPECT_EQ(w.Reserve(tpl, 3), 3u);
    EXPECT_EQ(w.Reserve(tpl, 3), 0u); // the same frame: those three are on their way to the pool
    EXPECT_TRUE(Journal().empty());
    runner.RunFrames(1);
    EXPECT_EQ(w.LiveObjectCount(), 0u);
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(w.Reserve(tpl, 2), 0u); // already waiting
    EXPECT_EQ(w.Reserve(tpl, 5), 2u); // tops up
    runner.RunFrames(1);
    const uint64_t fresh = w.FreshClones();
    const int assigned = Tally::assigned;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(w.Instantiate(tpl)->GetComponent<Probe>()->value, 3);
    EXPECT_EQ(w.FreshClones(), fresh);
    EXPECT_EQ(Tally::assigned, assigned + 5);
    EXPECT_NE(w.Instantiate(tpl), nullptr); // the sixth is built anew
    EXPECT_EQ(w.FreshClones(), fresh + 1);
    // Only templates' clones are reserved.
    EXPECT_EQ(w.Reserve(w.CreateGameObject("live"), 4), 0u);
    EXPECT_EQ(w.Reserve(nullptr, 4), 0u);
}
