#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

using game::AutoPlayer;
using game::AutoPlayView;

namespace {

AutoPlayView AtHome() {
    AutoPlayView v;
    v.cameraY = 10;
    v.player = {0, 7.5f, 0}; // where the player rests: low in the view, mid-road
    return v;
}

} // namespace

TEST(AutoPlayerTest, SteersByWhatItSees) {
    struct Case {
        const char* what;
        AutoPlayView view;
        float wantX; // the sign the stick must show on each axis (0: about still)
        float wantY;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing near: stands", AtHome(), 0, 0});
    {
        AutoPlayView v = AtHome();
        v.threats.push_back({{0.6f, 7.5f, 0}, 0.5f, true}); // a strike winding up on the right
        cases.push_back({"a strike to the right: steps left", v, -1, 0});
    }
    {
        AutoPlayView v = AtHome();
        v.threats.push_back({{0, 8.5f, 0}, 0, false}); // a monster body just above
        cases.push_back({"a monster above: backs down", v, 0, -1});
    }
    {
        AutoPlayView v = AtHome();
        v.pickups.push_back({-3, 7.5f, 0});
        cases.push_back({"a free pickup to the left: goes for it", v, -1, 0});
    }
    {
        AutoPlayView v = AtHome();
        v.pickups.push_back({-3, 7.5f, 0});
        v.threats.push_back({{-3, 7.5f, 0}, 0.5f, true}); // the pickup lies under a strike
        cases.push_back({"a pickup under a strike: left alone", v, 0, 0});
    }
    {
        AutoPlayView v = AtHome();
        v.player.x = 2.4f; // at the road's edge
        cases.push_back({"at the edge: back towards the middle", v, -1, 0});
    }
    {
        AutoPlayView v = AtHome();
        v.bossOnRoad = true;
        v.boss = {1, 13, 0};                              // the demon king at the top of the view
        v.threats.push_back({{0.2f, 8.4f, 0}, 0, false}); // his crowd in the way
        cases.push_back({"the demon king on the road: goes for him through his crowd", v, 1, 1});
    }
    {
        AutoPlayView v = AtHome();
        v.bossOnRoad = true;
        v.boss = {0.5f, 8, 0}; // already within reach of the breaths
        cases.push_back({"the demon king within reach: holds", v, 0, 0});
    }
    for (const Case& c : cases) {
        const engine::Vector2 stick = AutoPlayer::Steer(c.view);
        EXPECT_LE(stick.Magnitude(), 1.0001f) << c.what;
        auto sign = [](float f) { return f > 0.05f ? 1.0f : f < -0.05f ? -1.0f : 0.0f; };
        EXPECT_EQ(sign(stick.x), c.wantX) << c.what << " x=" << stick.x;
        EXPECT_EQ(sign(stick.y), c.wantY) << c.what << " y=" << stick.y;
    }
}
