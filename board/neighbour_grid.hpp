// Board slots filed in square buckets by position, so the balls near a point are found
// without scanning every slot. Balls may overlap, so a bucket holds any number of slots.
#pragma once

#include <algorithm>
#include <array>

#include "ground/state.hpp"

namespace bublarium {

class NeighbourGrid {
public:
    // Files slots 1..end-1 by their current positions.
    void build(const State& s, int end) {
        file(s, end - 1, [](int n) { return n + 1; });
    }

    // Files the slots 1..end-1 for which keep(i) holds: the only ones a pass can act on.
    template <typename Keep>
    void build_where(const State& s, int end, Keep keep) {
        int count = 0;
        for (int i = 1; i < end; ++i) {
            if (keep(i)) {
                kept_[count++] = i;
            }
        }
        build(s, kept_.data(), count);
    }

    // Files the `count` slots listed in `slots`, in their order.
    void build(const State& s, const int* slots, int count) {
        file(s, count, [slots](int n) { return slots[n]; });
    }

    // Visits every filed slot whose bucket may hold a ball within `reach` pixels of (x, y), in no
    // particular order; the caller makes the exact distance test.
    template <typename Visit>
    void for_each_near(float x, float y, float reach, Visit visit) const {
        // One pixel more than the reach covers any rounding of the distance test.
        const float margin = reach + 1;
        const int row_end = axis_index(y + margin);
        const int column_begin = axis_index(x - margin);
        const int column_end = axis_index(x + margin);
        for (int row = axis_index(y - margin); row <= row_end; ++row) {
            // The buckets of one row are filed one after another.
            const int end = start_[row * side + column_end + 1];
            for (int n = start_[row * side + column_begin]; n < end; ++n) {
                visit(slots_[n]);
            }
        }
    }

private:
    // Near the spacing of the honeycomb, so a lookup visits few balls beyond its reach.
    static constexpr float bucket = 20;
    static constexpr float low = -80;
    static constexpr int side = 26;  // covers -80..440; positions beyond fall into the edge buckets
    static constexpr int bucket_total = side * side;

    // Clamping and scaling are monotone, so every point within reach of a position lies in the buckets
    // between those of its two extremes.
    static int axis_index(float v) {
        const float clamped = std::min(std::max(v, low), low + bucket * side - 1);
        return static_cast<int>((clamped - low) * (1 / bucket));
    }

    template <typename SlotAt>
    void file(const State& s, int count, SlotAt slot_at) {
        start_.fill(0);
        for (int n = 0; n < count; ++n) {
            const int i = slot_at(n);
            bucket_of_[n] = axis_index(s.y[i]) * side + axis_index(s.x[i]);
            ++start_[bucket_of_[n] + 1];
        }
        for (int b = 0; b < bucket_total; ++b) {
            start_[b + 1] += start_[b];
        }
        std::array<int, bucket_total> filled = {};
        for (int n = 0; n < count; ++n) {
            const int b = bucket_of_[n];
            slots_[start_[b] + filled[b]++] = slot_at(n);
        }
    }

    // Written by every build before they are read, so not cleared on construction.
    std::array<int, bucket_total + 1> start_;
    std::array<int, slot_count> bucket_of_;
    std::array<int, slot_count> slots_;
    std::array<int, slot_count> kept_;
};

}  // namespace bublarium
