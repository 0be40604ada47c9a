#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Files and peers may set any counter to its limit, so sums stop there and do not overflow.
namespace zentara::rules {

constexpr int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(int64_t{a} + b);
}

} // namespace zentara::rules
