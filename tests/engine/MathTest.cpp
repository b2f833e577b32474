/*
 * Pins down the edge conventions of the math helpers and the random generator: rounding of ties,
 * tiny vectors, the direction of rotation, hex colours, range ends and repeatable seeds.
 */
#include "engine/Math.h"
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

// Ties go to the even neighbour, so 1.5 and 2.5 both give 2; 2.4999 and 2.5001 show that only
// exact halves are affected.
TEST(Math, RoundsHalvesToEven) {
    struct Case {
        float in;
        int out;
    } cases[] = {{0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {3.5f, 4}, {-0.5f, 0},
                 {-1.5f, -2}, {2.4999f, 2}, {2.5001f, 3}, {7.0f, 7}};
    for (auto c : cases)
        EXPECT_EQ(RoundToInt(c.in), c.out) << c.in;
}

// The two lengths, 0.000009 and 0.00002, lie on either side of the cut-off below which a vector
// has no usable direction.
TEST(Math, NormaliseBelowEpsilonGivesZero) {
    EXPECT_EQ(Vector3(0.000009f, 0, 0).Normalized(), Vector3::Zero());
    Vector3 n = Vector3(0.00002f, 0, 0).Normalized();
    EXPECT_FLOAT_EQ(n.x, 1);
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Normalized().Magnitude(), 1);
    EXPECT_FLOAT_EQ(Vector3::DistanceSquared({1, 1, 0}, {4, 5, 0}), 25);
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32);
}

TEST(Math, RotationAboutViewAxisGivesUp) {
    Vector3 up = UpFromRotation(90); // turning counter-clockwise points up towards -x
    EXPECT_NEAR(up.x, -1, 1e-6);
    EXPECT_NEAR(up.y, 0, 1e-6);
    EXPECT_NEAR(RotationFromUp({-1, 0, 0}), 90, 1e-4);
    EXPECT_NEAR(RotationFromUp({0, 1, 0}), 0, 1e-4);
}

TEST(Math, ColourFromHex) {
    Color c;
    ASSERT_TRUE(Color::FromHex("#FF000080", c));
    EXPECT_FLOAT_EQ(c.r, 1);
    // The last pair is alpha: hex 80 is 128, giving about 0.502.
    EXPECT_NEAR(c.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(Color::FromHex("#12345", c));
    EXPECT_FALSE(Color::FromHex("red", c));
}

TEST(Random, RangesAndSeeds) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 5);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5); // the upper end is excluded
        seen.insert(v);
        float f = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
    // With 2000 draws, each value from 0 to 4 must have come up.
    EXPECT_EQ(seen.size(), 5u);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(42);
    float a = Random::Value();
    Random::Seed(42);
    EXPECT_EQ(a, Random::Value());
}
