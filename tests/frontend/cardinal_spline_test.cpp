/*
 * Tests a two-coordinate cardinal spline (flow, head) with tension 0.5. Keys are added at integer
 * positions, Prepare orders them and sets their tangents, and Evaluate writes the point for a
 * position. The table pins evaluation at keys, inside a segment, and at positions outside the
 * keys, where the cases expect the last key's point. Separate tests check the key capacity, the
 * sorting and tangents, a full chart sampling against a double-precision reference curve, and a
 * spline with no keys.
 */
#include "cardinal_spline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// One sampled point of a pump curve, in the order the spline holds its two coordinates.
struct Point {
    float flow;
    float head;
};

struct KeyInput {
    std::int32_t position;
    Point point;
};

// A two-coordinate spline with tension 0.5, as the pump chart builds it.
CardinalSpline MakeSpline(const std::vector<KeyInput>& keys, std::uint32_t capacity) {
    // The capacity caps the number of keys; the FullSpline cases show that keys added beyond it
    // are dropped.
    CardinalSpline spline(2, 0.5f, capacity);
    for (const KeyInput& key : keys) {
        const float values[2] = {key.point.flow, key.point.head};
        spline.AddKey(key.position, values);
    }
    spline.Prepare();
    return spline;
}

Point At(const CardinalSpline& spline, float x) {
    // Prefilled with -1, so a coordinate that Evaluate leaves unwritten shows as -1 and not as a
    // chance value.
    float out[2] = {-1.0f, -1.0f};
    spline.Evaluate(x, out);
    return {out[0], out[1]};
}

// Three keys 100 positions apart, giving two segments of 100 positions each.
const std::vector<KeyInput> kThreeKeys = {{0, {0, 50}}, {100, {20, 45}}, {200, {40, 30}}};

struct EvaluateCase {
    std::string name;
    std::vector<KeyInput> keys;
    std::uint32_t capacity;
    float x;
    Point expected;
};

// Lets gtest print a failing parameter by its case name instead of its bytes.
void PrintTo(const EvaluateCase& c, std::ostream* os) { *os << c.name; }

class EvaluateTable : public ::testing::TestWithParam<EvaluateCase> {};

TEST_P(EvaluateTable, GivesThePoint) {
    const EvaluateCase& c = GetParam();
    const CardinalSpline spline = MakeSpline(c.keys, c.capacity);
    const Point p = At(spline, c.x);
    // Exact: every expected value here is representable and reached without rounding.
    EXPECT_EQ(p.flow, c.expected.flow);
    EXPECT_EQ(p.head, c.expected.head);
}

// Halfway along the first segment of kThreeKeys: t = 0.5, the first key's
// tangent is zero and the second's is (40 - 0, 30 - 50) * 0.5 = (20, -10).
constexpr Point kHalfwayFirstSegment = {7.5f, 48.75f};

INSTANTIATE_TEST_SUITE_P(
    CardinalSpline, EvaluateTable,
    ::testing::Values(
        EvaluateCase{"FirstKeyPosition", kThreeKeys, 3, 0.0f, {0, 50}},
        EvaluateCase{"InnerKeyPosition", kThreeKeys, 3, 100.0f, {20, 45}},
        EvaluateCase{"LastKeyPosition", kThreeKeys, 3, 200.0f, {40, 30}},
        EvaluateCase{"InsideSegment", kThreeKeys, 3, 50.0f, kHalfwayFirstSegment},
        EvaluateCase{"OnlyIntegerPartCounts", kThreeKeys, 3, 50.9f, kHalfwayFirstSegment},
        EvaluateCase{"BeyondLastKey", kThreeKeys, 3, 799.0f, {40, 30}},
        EvaluateCase{"NegativeFractionIsMinusOne", kThreeKeys, 3, -0.5f, {40, 30}},
        EvaluateCase{"NegativeIsHugeUnsigned", kThreeKeys, 3, -1.0f, {40, 30}},
        EvaluateCase{"BeyondAnyInteger", kThreeKeys, 3, -1e12f, {40, 30}},
        EvaluateCase{"NotANumber", kThreeKeys, 3, std::numeric_limits<float>::quiet_NaN(), {40, 30}},
        EvaluateCase{"BelowFirstKey", {{10, {0, 50}}, {110, {20, 45}}, {210, {40, 30}}}, 3, 5.0f, {40, 30}},
        EvaluateCase{"DescendingKeys", {{200, {40, 30}}, {100, {20, 45}}, {0, {0, 50}}}, 3, 50.0f,
                     kHalfwayFirstSegment},
        EvaluateCase{"MixedOrderKeys", {{100, {20, 45}}, {200, {40, 30}}, {0, {0, 50}}}, 3, 200.0f, {40, 30}},
        EvaluateCase{"OneKeyBelow", {{100, {7, 9}}}, 1, 0.0f, {7, 9}},
        EvaluateCase{"OneKeyAt", {{100, {7, 9}}}, 1, 100.0f, {7, 9}},
        EvaluateCase{"OneKeyBeyond", {{100, {7, 9}}}, 1, 5000.0f, {7, 9}},
        // The third key does not fit: the curve ends at the second.
        EvaluateCase{"FullSplineIgnoresKey", kThreeKeys, 2, 150.0f, {20, 45}},
        // Two keys at 100: the partition puts the later-added one first, so
        // the segment from 100 starts at the earlier one; the empty segment
        // between them is never used.
        EvaluateCase{"EqualPositions", {{0, {0, 0}}, {100, {1, 1}}, {100, {2, 2}}, {200, {3, 3}}}, 4, 100.0f,
                     {1, 1}}),
    [](const ::testing::TestParamInfo<EvaluateCase>& info) { return info.param.name; });

// With room for two keys, the third AddKey is ignored, so the second key, at position 100, stays
// the last.
TEST(CardinalSpline, FullSplineIgnoresFurtherKeys) {
    CardinalSpline spline(2, 0.5f, 2);
    const float values[2] = {1, 2};
    for (int k = 0; k < 3; ++k) spline.AddKey(100 * k, values);
    EXPECT_EQ(spline.KeyCount, 2u);
    EXPECT_EQ(spline.Keys[1].Position, 100);
}

// Sorting is checked through both values: after Prepare, key i must sit at 100*i with flow 2*i,
// whatever the order of adding. An inner tangent is (next - previous) * 0.5, for key 2 (6 - 2, 3 -
// 1) * 0.5 = (2, 1); the end keys get zero tangents. The fifth slot was never filled, so it keeps
// position -1 and no values.
TEST(CardinalSpline, PrepareSortsKeysAndSetsTangents) {
    CardinalSpline spline = MakeSpline({{300, {6, 3}}, {0, {0, 0}}, {200, {4, 2}}, {100, {2, 1}}}, 5);
    ASSERT_EQ(spline.KeyCount, 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(spline.Keys[i].Position, 100 * i);
        EXPECT_EQ(spline.Keys[i].Values[0], 2.0f * i);
    }
    EXPECT_EQ(spline.Keys[0].Tangents, (std::vector<float>{0, 0}));
    EXPECT_EQ(spline.Keys[1].Tangents, (std::vector<float>{2, 1}));  // (4 - 0, 2 - 0) * 0.5
    EXPECT_EQ(spline.Keys[2].Tangents, (std::vector<float>{2, 1}));
    EXPECT_EQ(spline.Keys[3].Tangents, (std::vector<float>{0, 0}));
    EXPECT_EQ(spline.Keys[4].Position, -1);  // the free slot stays free
    EXPECT_TRUE(spline.Keys[4].Values.empty());
}

// The chart's use: eight keys at 0..700 sampled at 0..799. Checked against a
// double-precision Catmull-Rom curve with zero end tangents.
TEST(CardinalSpline, FullChartSampling) {
    const float flows[8] = {0, 5, 10, 15, 20, 25, 30, 35};
    const float heads[8] = {60, 59, 57, 54, 50, 45, 39, 32};
    std::vector<KeyInput> keys;
    for (int k = 0; k < 8; ++k) keys.push_back({100 * k, {flows[k], heads[k]}});
    const CardinalSpline spline = MakeSpline(keys, 8);

    // Reference tangents as the spline should set them: zero at keys 0 and 7, otherwise half the
    // difference of the neighbours, for flow at key 1 (10 - 0) * 0.5 = 5.
    auto tangent = [&](const float* v, int i) {
        return (i == 0 || i == 7) ? 0.0 : (double(v[i + 1]) - v[i - 1]) * 0.5;
    };
    for (int s = 0; s < 800; ++s) {
        const Point p = At(spline, static_cast<float>(s));
        // Positions 700..799 lie past the last key, so they must give the last key's values
        // exactly.
        if (s >= 700) {
            EXPECT_EQ(p.flow, flows[7]) << s;
            EXPECT_EQ(p.head, heads[7]) << s;
            continue;
        }
        // Segment and local parameter of sample s, for s = 250 segment 2 with t = 0.5.
        const int i = s / 100;
        const double t = (s % 100) / 100.0;
        // The cubic Hermite basis: h00 and h01 weight the two key values, h10 and h11 the two
        // tangents.
        const double h00 = 2 * t * t * t - 3 * t * t + 1, h01 = -2 * t * t * t + 3 * t * t;
        const double h10 = t * t * t - 2 * t * t + t, h11 = t * t * t - t * t;
        const double flow = h00 * flows[i] + h01 * flows[i + 1] + h10 * tangent(flows, i) + h11 * tangent(flows, i + 1);
        const double head = h00 * heads[i] + h01 * heads[i + 1] + h10 * tangent(heads, i) + h11 * tangent(heads, i + 1);
        EXPECT_NEAR(p.flow, flow, 1e-4) << s;
        EXPECT_NEAR(p.head, head, 1e-4) << s;
        // At a key position t is 0, so h00 is 1 and the others 0, and the float result must equal
        // the key exactly.
        if (s % 100 == 0) {
            EXPECT_EQ(p.flow, flows[i]) << s;
            EXPECT_EQ(p.head, heads[i]) << s;
        }
    }
}

// With no keys, Evaluate must still write zeros over the -1 prefill from At.
TEST(CardinalSpline, NoKeysGivesZeros) {
    CardinalSpline spline(2, 0.5f, 4);
    spline.Prepare();
    const Point p = At(spline, 10.0f);
    EXPECT_EQ(p.flow, 0.0f);
    EXPECT_EQ(p.head, 0.0f);
}

}  // namespace
