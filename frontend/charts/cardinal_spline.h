// A keyed cubic cardinal Hermite spline over points of any number of
// single-precision coordinates. Each key has an integer position (the curve
// parameter at which the curve passes through the key's point) and a point.
//
// Use: construct; AddKey once per key; Prepare once after the last key;
// Evaluate any number of times. The pump characteristic chart builds one per
// drawing (two coordinates, tension 0.5, keys at 0, 100, 200, ...) and relies
// on getting a key's own point at its position and the last key's point from
// the last position on.
//
// All arithmetic is single precision, and the tangents are not divided by the
// distance of the key positions (one parameter unit per segment), so that the
// curve matches the one the solver builds for the same pump.
#pragma once

#include <cstdint>
#include <vector>

class CardinalSpline {
public:
    struct Key {
        std::int32_t Position = -1;   // -1 in a slot that holds no key
        std::vector<float> Values;    // the key's point; empty in a free slot
        std::vector<float> Tangents;  // set by Prepare; empty in a free slot
    };

    CardinalSpline(std::uint32_t dimension, float tension, std::uint32_t capacity);

    // Copies `Dimension` values from values into the next free slot; a full
    // spline ignores further keys.
    void AddKey(std::int32_t position, const float* values);
    // Sorts the keys by position and gives every key its tangent; the first
    // and the last key get zero tangents.
    void Prepare();
    // Writes the curve point at parameter x into out (room for `Dimension`
    // floats). Only the integer part of x counts. Outside every segment
    // (from the last key's position on, before the first one, and for any
    // negative x) the result is the last key's point.
    void Evaluate(float x, float* out) const;

    float Tension;
    std::uint32_t KeyCapacity;
    std::uint32_t KeyCount;
    std::vector<Key> Keys;  // KeyCapacity slots; 0 .. KeyCount - 1 hold keys
    std::uint32_t Dimension;

private:
    void SwapKeys(std::uint32_t i, std::uint32_t j);
    void SortKeys(std::uint32_t lo, std::uint32_t hi);
};
