#include "cardinal_spline.h"

#include <cmath>
#include <utility>

CardinalSpline::CardinalSpline(std::uint32_t dimension, float tension, std::uint32_t capacity)
    : Tension(tension), KeyCapacity(capacity), KeyCount(0), Keys(capacity), Dimension(dimension) {}

void CardinalSpline::AddKey(std::int32_t position, const float* values) {
    if (KeyCount >= KeyCapacity) return;
    Key& key = Keys[KeyCount];
    key.Position = position;
    key.Values.assign(values, values + Dimension);
    key.Tangents.assign(Dimension, 0.0f);
    ++KeyCount;
}

void CardinalSpline::SwapKeys(std::uint32_t i, std::uint32_t j) {
    std::swap(Keys[i], Keys[j]);
}

// Quicksort with the range's last key as pivot. Both scans stop at keys equal
// to the pivot, which are then swapped: keys of equal position end in the
// order this partition gives them. Keys already in ascending order stay put.
void CardinalSpline::SortKeys(std::uint32_t lo, std::uint32_t hi) {
    while (hi > lo) {
        const std::int32_t pivot = Keys[hi].Position;
        std::uint32_t a = lo - 1;  // unsigned wrap-around: the first step brings it to lo
        std::uint32_t b = hi;
        for (;;) {
            do ++a; while (Keys[a].Position < pivot);  // the pivot slot stops it at the latest
            do --b; while (Keys[b].Position > pivot && b > lo);
            if (a >= b) break;
            SwapKeys(a, b);
        }
        SwapKeys(a, hi);
        if (a > lo) SortKeys(lo, a - 1);
        lo = a + 1;  // the upper part, without another level of recursion
    }
}

void CardinalSpline::Prepare() {
    if (KeyCount == 0) return;  // nothing to sort, no tangent to set
    SortKeys(0, KeyCount - 1);
    // Tangents per segment of unit parameter length: the neighbours'
    // difference is not divided by the distance of their positions.
    for (std::uint32_t i = 1; i + 1 < KeyCount; ++i)
        for (std::uint32_t d = 0; d < Dimension; ++d)
            Keys[i].Tangents[d] = (Keys[i + 1].Values[d] - Keys[i - 1].Values[d]) * Tension;
    for (std::uint32_t d = 0; d < Dimension; ++d) {
        Keys[0].Tangents[d] = 0.0f;
        Keys[KeyCount - 1].Tangents[d] = 0.0f;
    }
}

void CardinalSpline::Evaluate(float x, float* out) const {
    if (KeyCount == 0) {  // no curve: a defined result rather than a read outside the keys
        for (std::uint32_t d = 0; d < Dimension; ++d) out[d] = 0.0f;
        return;
    }
    // Only the integer part of x counts. Positions and parameter are compared
    // as unsigned numbers, so a negative parameter lies beyond every key.
    // A parameter that no 32-bit integer can hold lies outside every segment.
    bool inSegment = false;
    std::uint32_t segment = 0;
    std::uint32_t k = 0;
    if (x >= -2147483648.0f && x < 2147483648.0f) {
        k = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::floor(x)));
        for (std::uint32_t i = 0; i + 1 < KeyCount; ++i) {
            const auto from = static_cast<std::uint32_t>(Keys[i].Position);
            const auto to = static_cast<std::uint32_t>(Keys[i + 1].Position);
            if (from <= k && k < to) {
                inSegment = true;
                segment = i;
                break;
            }
        }
    }
    if (!inSegment) {
        const Key& last = Keys[KeyCount - 1];
        for (std::uint32_t d = 0; d < Dimension; ++d) out[d] = last.Values[d];
        return;
    }

    const Key& p0 = Keys[segment];
    const Key& p1 = Keys[segment + 1];
    const auto from = static_cast<std::uint32_t>(p0.Position);
    const float span = static_cast<float>(static_cast<std::uint32_t>(p1.Position) - from);
    const float t = static_cast<float>(k - from) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = (2.0f * t3 - 3.0f * t2) + 1.0f;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h10 = (t3 - 2.0f * t2) + t;
    const float h11 = t3 - t2;
    for (std::uint32_t d = 0; d < Dimension; ++d)
        out[d] = h00 * p0.Values[d] + h01 * p1.Values[d] + h10 * p0.Tangents[d] + h11 * p1.Tangents[d];
}
