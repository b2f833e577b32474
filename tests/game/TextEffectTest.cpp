// Floating damage numbers: one holder keeps them all, and each must keep the timeline of a number
// that is an object of its own (the reference below), whatever part of the frame made it.

#include "game/ui/TextEffect.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldDrawList.h"
#include "game/player/Player.h"
#include "game/scenario/Scenario.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vector3;
using namespace game;

namespace {

// A number as an object of its own: it goes a second after its Start and rides up with the road
// on every fixed step in between.
class ReferenceNumber : public engine::Component {
public:
    GAME_COMPONENT(ReferenceNumber)
    void Start() override { engine::World::Current().Destroy(gameObject(), TextEffect::kLifetime); }
    void FixedUpdate() override {
        const Player* player = Player::instance.Get();
        Vector3 p = gameObject()->LocalPosition();
        p.y += engine::Time::DeltaTime() * (player ? player->scrollSpeed : 1);
        gameObject()->SetLocalPosition(p);
    }
};

struct Pair {
    TextEffect::Number number;
    engine::Ref<engine::GameObject> reference;
};

// Where in the frame a number is made.
enum class Where {
    BetweenFrames,
    InStartBeforeSteps,
    InFixedStep,
    InFrame,
    InSequence,
    InLateStart,
    AfterFrame
};

std::vector<Pair>* made = nullptr;

void MakePair() {
    const Vector3 at(static_cast<float>(made->size()) * 0.25f, -3, 0);
    engine::GameObject* go = engine::World::Current().CreateGameObject("reference");
    go->SetPosition(at);
    go->AddComponent<ReferenceNumber>();
    made->push_back({TextEffect::NewTextEffect(at), go});
}

class Maker : public engine::Component {
public:
    GAME_COMPONENT(Maker)
    Where where = Where::InFrame;
    bool once = false; // a maker of starts: it makes one pair in its Start and goes

    void Start() override {
        if (once) {
            MakePair();
            engine::World::Current().Destroy(gameObject());
        } else if (where == Where::InSequence || where == Where::InLateStart) {
            StartCoroutine(Loop());
        }
    }
    void FixedUpdate() override {
        if (!once && where == Where::InFixedStep) MakePair();
    }
    void Update() override {
        if (!once && where == Where::InFrame) MakePair();
    }
    void LateUpdate() override {
        if (!once && where == Where::AfterFrame) MakePair();
    }

private:
    engine::Co Loop() {
        for (;;) {
            if (where == Where::InSequence)
                MakePair();
            else
                Spawn(Where::InLateStart, true); // its Start runs in the pass after the sequences
            co_await engine::NextFrame();
        }
    }

public:
    static Maker* Spawn(Where where, bool once) {
        Maker* m = engine::World::Current().CreateGameObject("maker")->AddComponent<Maker>();
        m->where = where;
        m->once = once;
        return m;
    }
};

} // namespace

TEST(TextEffectTest, EveryNumberKeepsTheTimelineOfANumberObjectOfItsOwn) {
    const Where wheres[] = {Where::BetweenFrames, Where::InStartBeforeSteps, Where::InFixedStep,
                            Where::InFrame,       Where::InSequence,         Where::InLateStart,
                            Where::AfterFrame};
    // Frames of one, two, none and several fixed steps; a pause and a slow motion on the way.
    const float frames[] = {1 / 60.0f, 1 / 30.0f, 1 / 144.0f, 0.05f, 1 / 60.0f};
    for (Where where : wheres) {
        Scenario scenario;
        engine::World& world = scenario.World();
        world.CreateGameObject("Player")->AddComponent<Player>()->scrollSpeed = 1.5f;
        std::vector<Pair> pairs;
        made = &pairs;
        std::vector<engine::Ref<Maker>> makers;
        const bool continuous = where != Where::BetweenFrames && where != Where::InStartBeforeSteps;
        for (int frame = 0; frame < 150; ++frame) {
            engine::Time::SetTimeScale(frame >= 20 && frame < 30 ? 0 : frame >= 30 && frame < 46 ? 0.55f : 1);
            // One maker older than the holder and one younger, so that numbers are made both
            // before and after the holder's turn in a pass.
            if (continuous && (frame == 0 || frame == 5)) makers.emplace_back(Maker::Spawn(where, false));
            if (frame == 40)
                for (auto& m : makers)
                    if (Maker* maker = m.Get()) world.Destroy(maker->gameObject());
            if (frame < 40 && where == Where::BetweenFrames) MakePair();
            if (frame < 40 && where == Where::InStartBeforeSteps) Maker::Spawn(where, true);
            world.Tick(frames[frame % 5]);
            for (size_t i = 0; i < pairs.size(); ++i) {
                const engine::GameObject* ref = pairs[i].reference.Get();
                ASSERT_EQ(static_cast<bool>(pairs[i].number), ref != nullptr)
                    << "made " << static_cast<int>(where) << ", number " << i << ", frame " << frame;
                if (ref) {
                    ASSERT_EQ(pairs[i].number.Position().y, ref->Position().y)
                        << "made " << static_cast<int>(where) << ", number " << i << ", frame " << frame;
                }
            }
        }
        EXPECT_GE(pairs.size(), 40u);
        for (const Pair& p : pairs)
            EXPECT_FALSE(p.number); // all gone after the last second
        made = nullptr;
        engine::Time::SetTimeScale(1);
    }
}

TEST(TextEffectTest, NumbersDrawTheirTextsColoursAndSizesOldestFirstAtTheirOrder) {
    Scenario scenario;
    engine::World& world = scenario.World();
    world.CreateGameObject("camera")->AddComponent<engine::Camera>()->orthographicSize = 10;
    auto sprite = [&](const char* key, int order) {
        auto* s = world.CreateGameObject(key)->AddComponent<engine::SpriteRenderer>();
        s->sprite = key;
        s->sortingOrder = order;
    };
    sprite("above", 101);
    TextEffect::NewTextEffect({1, 2, 0}).ShowString("7");
    TextEffect::NewTextEffect({0, 0, 0}); // never given a text: nothing to draw
    TextEffect::Number crit = TextEffect::NewTextEffect({-1, 1, 0});
    crit.ShowString("35");
    crit.SetColor({1, 0.92156863f, 0.015686275f, 1});
    crit.SetSize(2);
    TextEffect::Number hurt = TextEffect::NewTextEffect({0, -2, 0});
    hurt.ShowString("受伤 3");
    hurt.SetColor({1, 0, 0, 1});
    sprite("below", 99);
    ASSERT_EQ(TextEffect::Current()->Count(), 4u);

    engine::WorldDrawList list;
    engine::BuildWorldDrawList(world, list);
    std::string order;
    for (const engine::WorldDrawItem& item : list.items)
        order += item.kind == engine::WorldDrawItem::Kind::Text
                     ? std::string(list.texts[item.index].text) + " "
                 : item.kind == engine::WorldDrawItem::Kind::Sprite
                     ? engine::SpriteIds::Key(list.sprites[item.index].sprite) + " "
                     : std::string("line ");
    EXPECT_EQ(order, "below 7 35 受伤 3 above ");

    struct Want {
        Vector3 position;
        float lineHeight;
        engine::Color color;
    } const wants[] = {{{1, 2, 0}, 0.46f, {1, 1, 1, 1}},
                       {{-1, 1, 0}, 0.92f, {1, 0.92156863f, 0.015686275f, 1}},
                       {{0, -2, 0}, 0.46f, {1, 0, 0, 1}}};
    ASSERT_EQ(list.texts.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const engine::WorldDrawText& t = list.texts[i];
        EXPECT_EQ(t.position, wants[i].position) << i;
        EXPECT_FLOAT_EQ(t.lineHeight, wants[i].lineHeight) << i;
        EXPECT_EQ(t.color, wants[i].color) << i;
        EXPECT_FLOAT_EQ(t.rotation, 0) << i;
        // The look's ink outline, from the template.
        EXPECT_NEAR(t.outlineColor.a, 0xf2 / 255.0f, 1e-6f) << i;
        EXPECT_NEAR(t.outlineColor.r, 0x14 / 255.0f, 1e-6f) << i;
    }
    EXPECT_FLOAT_EQ(crit.LineHeight(), 0.92f);
}

TEST(TextEffectTest, NumbersGoWithTheirSceneAndANewSceneStartsAFreshHolder) {
    Scenario scenario;
    ASSERT_TRUE(scenario.Load("game"));
    const TextEffect::Number first = TextEffect::NewTextEffect({0, 0, 0});
    ASSERT_TRUE(first);
    const TextEffect* holder = TextEffect::Current();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(scenario.World().LoadSceneNow("game"));
    EXPECT_FALSE(first);
    EXPECT_EQ(TextEffect::Current(), nullptr);
    const TextEffect::Number next = TextEffect::NewTextEffect({0, 1, 0});
    ASSERT_TRUE(next);
    EXPECT_EQ(TextEffect::Current()->Count(), 1u);
    EXPECT_EQ(next.Position(), Vector3(0, 1, 0));
}

namespace {
std::vector<std::string> DrawnTexts(engine::World& world) {
    engine::WorldDrawList list;
    engine::BuildWorldDrawList(world, list);
    std::vector<std::string> texts;
    for (const engine::WorldDrawText& t : list.texts)
        texts.emplace_back(t.text);
    return texts;
}
} // namespace

// A burst that strikes a crowd at once: the same value landing together in one place reads as one
// larger number with its count; another value, colour, size or place keeps its own; every number
// keeps its entry and its second.
TEST(TextEffectTest, SameNumbersLandingTogetherFoldIntoOneThatShowsTheirCount) {
    Scenario scenario;
    engine::World& world = scenario.World();
    world.CreateGameObject("camera")->AddComponent<engine::Camera>()->orthographicSize = 10;
    auto make = [](Vector3 at, const char* text, bool crit = false) {
        TextEffect::Number n = TextEffect::NewTextEffect(at);
        n.ShowString(text);
        if (crit) {
            n.SetColor({1, 0.92156863f, 0.015686275f, 1});
            n.SetSize(2);
        }
        return n;
    };
    const TextEffect::Number first = make({0, 0, 0}, "40000");
    for (int i = 1; i < 30; ++i)
        make({0.02f * static_cast<float>(i % 7), -0.03f * static_cast<float>(i % 5), 0}, "40000");
    for (int i = 0; i < 10; ++i)
        make({5, 0.05f * static_cast<float>(i), 0}, "40000");
    for (int i = 0; i < 5; ++i)
        make({0.1f, 0, 0}, "7");
    for (int i = 0; i < 3; ++i)
        make({0, 0.1f, 0}, "40000", true);
    scenario.RunFrames(1);

    EXPECT_EQ(TextEffect::Current()->Count(), 48u);
    EXPECT_EQ(first.Shows(), 30u);
    EXPECT_EQ(first.Text(), "40000");
    EXPECT_EQ(DrawnTexts(world), (std::vector<std::string>{"40000×30", "40000×10", "7×5", "40000×3"}));
    // The folded number is larger, but no larger than the cap.
    EXPECT_GT(TextEffect::MergeGrowth(30), TextEffect::MergeGrowth(10));
    EXPECT_FLOAT_EQ(TextEffect::MergeGrowth(1), 1);
    EXPECT_LE(TextEffect::MergeGrowth(2000), TextEffect::kMergeGrowthMax);

    // A number landing there after the fold's window stands alone; the folded ones go after their
    // second as they always did.
    scenario.RunSeconds(TextEffect::kMergeSeconds + 0.05);
    const TextEffect::Number late = make({0, 0, 0}, "40000");
    scenario.RunFrames(1);
    EXPECT_EQ(late.Shows(), 1u);
    scenario.RunSeconds(TextEffect::kLifetime - TextEffect::kMergeSeconds);
    EXPECT_FALSE(first);
    EXPECT_EQ(DrawnTexts(world), (std::vector<std::string>{"40000"}));
}

// The hurt label keeps its place beside the swordsman as he walks.
TEST(TextEffectTest, AFollowingNumberKeepsItsPlaceBesideThePlayer) {
    Scenario scenario;
    engine::World& world = scenario.World();
    engine::GameObject* hero = world.CreateGameObject("player");
    hero->AddComponent<Player>();
    scenario.RunFrames(1);
    TextEffect::Number hurt = TextEffect::NewTextEffect(hero->Position() + Vector3(0, 1, 0));
    hurt.ShowString("受伤 3");
    hurt.FollowPlayer();
    TextEffect::Number left = TextEffect::NewTextEffect(hero->Position() + Vector3(0, 1, 0));
    left.ShowString("受伤 3");
    scenario.RunFrames(1);
    hero->SetPosition(hero->Position() + Vector3(2, -1, 0));
    scenario.RunFrames(3);
    const Vector3 offset = hurt.Position() - hero->Position();
    EXPECT_NEAR(offset.x, 0, 1e-4f);
    EXPECT_NEAR(offset.y, 1, 0.1f);           // it rises a little over its second, as every number does
    EXPECT_NEAR(left.Position().x, 0, 1e-4f); // a number that does not follow stays on the road
    EXPECT_EQ(hurt.Shows(), 1u);              // and a following one never folds
}

// A crowd all round the swordsman folds its numbers away from him, not onto him.
TEST(TextEffectTest, AFoldedNumberStandsOffThePlayer) {
    Scenario scenario;
    engine::World& world = scenario.World();
    engine::GameObject* hero = world.CreateGameObject("player");
    hero->AddComponent<Player>();
    scenario.RunFrames(1);
    const Vector3 p = hero->Position();
    TextEffect::Number first;
    for (const Vector3 d :
         {Vector3(-0.6f, 0, 0), Vector3(0.6f, 0, 0), Vector3(0, -0.5f, 0), Vector3(0, 0.5f, 0)}) {
        TextEffect::Number n = TextEffect::NewTextEffect(p + d);
        n.ShowString("3");
        if (!first) first = n;
    }
    scenario.RunFrames(1);
    ASSERT_EQ(first.Shows(), 4u);
    EXPECT_GE((first.Position() - hero->Position()).Magnitude(), TextEffect::kPlayerClearance - 0.05f);
}
