#pragma once

#include "core/Math.h"

#include <algorithm>
#include <iterator>
#include <limits>

// What a "−" (direction -1) or a "+" (direction 1) does to a value. An imported value may be anything.
namespace zentara::creator {

struct StepRange {
    int lowest = 1;
    int highest = std::numeric_limits<int>::max();
};

/// Only the bound that lies ahead is applied.
constexpr int Stepped(int value, int direction, StepRange range) {
    const int next = core::SaturatingAdd(value, direction);
    return direction < 0 ? std::max(next, range.lowest) : std::min(next, range.highest);
}

/// The neighbour in a ring of values; one that is not in it counts as the first.
template <class Ring, class Value>
constexpr Value Cycled(const Ring& ring, Value value, int direction) {
    const auto count = std::ssize(ring);
    const auto position = (std::find(std::begin(ring), std::end(ring), value) - std::begin(ring)) % count;
    return std::begin(ring)[(position + direction + count) % count];
}

} // namespace zentara::creator
