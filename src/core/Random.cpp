/*
 * Draws floats, integers and id digits from one 64-bit state. Each draw takes a single NextBits
 * step, and an empty Range takes none, so the order of calls alone decides what a seed yields.
 */
#include "core/Random.h"

#include <fmt/core.h>
#include <random>

namespace zentara::core {

SeededRandom SeededRandom::FromEntropy() {
    std::random_device device;
    const std::uint64_t high = device();
    return SeededRandom(high << 32 | device());
}

// SplitMix64: any seed is a good one, 0 and neighbouring numbers included.
std::uint64_t SeededRandom::NextBits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

float SeededRandom::Value() {
    constexpr int FloatBits = 24;
    constexpr float Largest = (1 << FloatBits) - 1;
    // 24 bits are what a float holds exactly; dividing by the largest of them lets 1 itself come
    // up.
    return static_cast<float>(NextBits() >> (64 - FloatBits)) / Largest;
}

int SeededRandom::Range(int low, int high) {
    if (high <= low)
        return low;
    // Widened first, since high - low may not fit an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(NextBits() % count));
}

std::string IdSource::NewId() {
    return fmt::format("{:016x}{:016x}", high_.NextBits(), low_.NextBits());
}

} // namespace zentara::core
